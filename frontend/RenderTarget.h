#pragma once

#include <SDL.h>

namespace frontend {

/// Something the frame is drawn onto through an SDL renderer: a window, or an image in memory.
/// Its size in pixels is the World's screen size while it is attached (see Presenter).
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    virtual ~RenderTarget() = default;

    /// The renderer that draws onto the target; owned by the target.
    virtual SDL_Renderer& Renderer() = 0;
    /// The size drawn to, in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// The image the renderer draws into, when it draws in software into memory of 32-bit
    /// pixels that may be written directly once the renderer's queued drawing is flushed
    /// (SDL_RenderFlush); nullptr otherwise (a window). Owned by the target.
    virtual SDL_Surface* SoftwarePixels() { return nullptr; }
    /// Finishes the frame drawn since the last call: shows it (a window) or completes its pixels
    /// (an image).
    virtual void Present() = 0;
};

}  // namespace frontend
