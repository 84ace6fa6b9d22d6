#pragma once

#include "frontend/RenderTarget.h"
#include "frontend/SurfaceTarget.h"

namespace frontend_test {

/// An image offered only through its renderer, as a window is: drawing then reaches it through
/// SDL's calls (triangles, rectangles, textures) instead of straight into its pixels.
class RendererOnly final : public frontend::RenderTarget {
public:
    explicit RendererOnly(frontend::SurfaceTarget& image) : image_(image) {}
    SDL_Renderer& Renderer() override { return image_.Renderer(); }
    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    void Present() override { image_.Present(); }

private:
    frontend::SurfaceTarget& image_;
};

}  // namespace frontend_test
