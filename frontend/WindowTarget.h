#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/RenderTarget.h"

namespace frontend {

/// A resizable window on the display with an SDL renderer of the driver's choice. Needs SDL's
/// video subsystem for its whole life.
class WindowTarget final : public RenderTarget {
public:
    /// Opens a window of `width` x `height` pixels, or returns nullptr with `error` set.
    static std::unique_ptr<WindowTarget> Create(const char* title, int width, int height,
                                                std::string& error);
    ~WindowTarget() override;

    SDL_Renderer& Renderer() override { return *renderer_; }
    /// The renderer's output size, which follows the window's.
    int Width() const override;
    int Height() const override;
    void Present() override { SDL_RenderPresent(renderer_); }

    /// The window's id, as SDL's window events name it.
    Uint32 WindowId() const { return SDL_GetWindowID(window_); }

private:
    WindowTarget(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace frontend
