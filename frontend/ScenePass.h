#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/RenderFace.h"
#include "frontend/DrawPass.h"

namespace frontend {

/// Draws the 3D scene through the main camera (engine::Camera::Main): every active, enabled and
/// visible renderer whose bounds reach into the camera's view, in the renderers' drawing order
/// (engine/Renderer.h: sorting order, then far to near), each face flat-shaded by its direction
/// (FaceShading.h), with the faces of closed shapes that turn away from the camera left out.
/// Faces are clipped to the view's six planes before they are projected, so a face reaching
/// behind the camera is cut at the near plane instead of being mirrored across the screen.
/// Without a main camera nothing is drawn.
///
/// A target drawn in software into memory gets its faces filled row by row (PolygonSpans.h),
/// far cheaper than SDL's software triangles; any other gets the frame's triangles in one call.
/// Buffers are kept between frames, so a frame of an unchanged scene allocates nothing.
class ScenePass final : public DrawPass {
public:
    void Draw(engine::World& world, RenderTarget& target) override;

private:
    struct Entry {
        const engine::Renderer* renderer;
        int32_t sortingOrder;
        float distanceSquared;  // from the camera to the centre of the renderer's bounds
        std::size_t created;    // place in creation order among this frame's entries
    };
    // A face on the screen: its corners in points_, in order around it.
    struct ScreenPolygon {
        std::size_t first;
        std::size_t count;
        SDL_Color color;
    };

    // Draws the polygons gathered so far, blended when `translucent`, and forgets them.
    void Flush(RenderTarget& target, bool translucent);
    void FillAsSpans(SDL_Renderer& renderer, SDL_Surface& pixels, bool translucent);
    void FillAsTriangles(SDL_Renderer& renderer, bool translucent);
    void ReportFailure(engine::World& world);

    std::vector<engine::Renderer*> renderers_;
    std::vector<Entry> entries_;
    std::vector<engine::RenderFace> faces_;
    std::vector<SDL_FPoint> points_;
    std::vector<ScreenPolygon> polygons_;
    std::vector<SDL_Rect> spans_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool failed_ = false;  // this frame
    bool failureReported_ = false;
};

}  // namespace frontend
