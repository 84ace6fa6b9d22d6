#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Vector2.h"
#include "frontend/RenderTarget.h"

namespace frontend {

/// An image in memory drawn by SDL's software renderer: frames with no window and no video
/// subsystem (offscreen runs, screenshots, tests). The same scene gives the same pixels on
/// every run.
class SurfaceTarget final : public RenderTarget {
public:
    /// A target of `width` x `height` pixels (each at least 1), or nullptr with `error` set.
    static std::unique_ptr<SurfaceTarget> Create(int width, int height, std::string& error);
    ~SurfaceTarget() override;

    SDL_Renderer& Renderer() override { return *renderer_; }
    int Width() const override { return surface_->w; }
    int Height() const override { return surface_->h; }
    SDL_Surface* SoftwarePixels() override { return surface_; }
    /// Completes the pixels of the frame drawn so far (the renderer queues its drawing).
    void Present() override;

    /// The pixel under a screen point (pixels, origin at the bottom left, as the engine counts
    /// them), as drawn up to the last Present; {0, 0, 0, 0} outside the image.
    SDL_Color PixelAt(engine::Vector2 screenPoint) const;
    /// Writes the image as a PNG file; false with `error` set when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

private:
    SurfaceTarget(SDL_Surface* surface, SDL_Renderer* renderer)
        : surface_(surface), renderer_(renderer) {}

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace frontend
