#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/ui/Rect.h"
#include "frontend/AffineMap.h"
#include "frontend/DrawPass.h"
#include "frontend/SpriteTextures.h"
#include "frontend/TextTextures.h"

namespace engine {
class Camera;
class Canvas;
class FontMetrics;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace frontend {

/// Draws the UI canvases over the scene, root canvases in their drawing order
/// (engine::CanvasRegistry::DrawOrder: camera-mode canvases, then overlays, each by sorting
/// order). Within a canvas every graphic that is enabled on an active object is drawn in
/// hierarchy order (parents before children, later siblings over earlier ones), where the
/// canvas places it: in screen pixels for an overlay, through its camera in camera mode. The
/// rules for what is drawn are those of the pointer hit test (engine/ui/PointerInput.h), so what
/// a player sees is what a tap reaches: an object scaled to zero along x or y hides itself and
/// everything below it.
///  - An image shows its sprite's picture (SpriteTextures) tinted by its colour, or without a
///    sprite (or with a picture that cannot be read) a rectangle filled with its colour.
///  - A text draws the lines its layout gives (engine::Text, measured by the World's font
///    metrics) with its alignment and colour and its colour tags, rendered with the real font
///    at its size on the screen (TextTextures keeps the renderings from frame to frame).
///  - Alphas are multiplied by those of every enabled canvas group on the graphic's object and
///    above it; a subtree whose alpha reaches 0 is skipped.
/// Buffers are kept between frames; a frame of unchanged canvases allocates nothing.
class CanvasPass final : public DrawPass {
public:
    /// Draws with `texts` and `sprites`, which must outlive the pass.
    CanvasPass(TextTextures& texts, SpriteTextures& sprites) : texts_(texts), sprites_(sprites) {}

    void Draw(engine::World& world, RenderTarget& target) override;

private:
    // What one canvas's drawing shares.
    struct Frame {
        engine::World* world;
        RenderTarget* target;
        const engine::Camera* camera;  // nullptr: an overlay
        float screenHeight;
        const engine::FontMetrics* metrics;  // the World's, for the texts' line heights
    };

    void DrawTree(const Frame& frame, const engine::Transform& node, const AffineMap& parent,
                  const engine::Rect& parentRect, bool isRoot, float alpha);
    void DrawImage(const Frame& frame, const engine::Image& image, const AffineMap& map,
                   const engine::Rect& rect, float alpha);
    void DrawText(const Frame& frame, const engine::Text& text, const AffineMap& map,
                  const engine::Rect& rect, float alpha);
    void ReportFailure(engine::World& world);

    TextTextures& texts_;
    SpriteTextures& sprites_;
    std::vector<engine::Canvas*> order_;
    std::vector<std::size_t> lineStarts_;
    bool failed_ = false;  // this frame
    bool failureReported_ = false;
};

}  // namespace frontend
