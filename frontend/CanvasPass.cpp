/*
 * Walks each root canvas's object tree once per frame, turning local rectangles into target pixels
 * and drawing images and texts on the way. Draw sets up what a canvas shares in a Frame, then
 * DrawTree recurses from parent to child, handing down the composed map, the parent's rectangle
 * and the alpha so far. DrawImage and DrawText put local points through that map and TargetPoint.
 * A failed draw only sets failed_, so the rest of the frame still goes out and Draw reports at the
 * end.
 */
#include "frontend/CanvasPass.h"

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FaceShading.h"
#include "frontend/ScreenQuad.h"
#include "frontend/TargetPoint.h"
#include "frontend/TextDrawing.h"

namespace frontend {

namespace {

// The product of the alphas of the enabled canvas groups on an object.
float GroupAlpha(const engine::SceneObject& object) {
    // Starts at 1, so an object without an enabled group leaves the inherited alpha as it is;
    // groups of 0.5 and 0.4 on one object give 0.2.
    float alpha = 1.0f;
    for (const engine::Component* component : object.Components()) {
        // A type compare: the group type is final, and this runs for every object drawn.
        if (typeid(*component) == typeid(engine::CanvasGroup) && component->Enabled()) {
            // The static_cast is valid because the typeid compare has just matched the exact type.
            alpha *= static_cast<const engine::CanvasGroup*>(component)->Alpha();
        }
    }
    return alpha;
}

}  // namespace

void CanvasPass::Draw(engine::World& world, RenderTarget& target) {
    // Cleared per frame, unlike failureReported_, which stays set once a failure is logged.
    failed_ = false;
    const engine::FontMetrics& metrics = world.GetModule<engine::Fonts>().Metrics();
    world.GetModule<engine::CanvasRegistry>().DrawOrder(order_);
    for (const engine::Canvas* canvas : order_) {
        const auto* root = engine::RectTransform::Of(&canvas->GetTransform());
        if (root == nullptr) continue;
        const Frame frame{&world, &target, canvas->EventCamera(),
                          static_cast<float>(world.GetScreen().height), &metrics};
        // The root's map is read through world queries once per canvas; everything below is
        // composed from it, one step per object.
        DrawTree(frame, *root, AffineMap::Of(*root), root->GetRect(), true, 1.0f);
    }
    if (failed_) ReportFailure(world);
}

// Handles one node, then its children. For the root, `parent` and `parentRect` are already its own
// map and rectangle; for other nodes they belong to the parent, and the node's own are worked out
// here before anything is drawn.
void CanvasPass::DrawTree(const Frame& frame, const engine::Transform& node,
                          const AffineMap& parent, const engine::Rect& parentRect, bool isRoot,
                          float alpha) {
    const engine::RectTransform* rect = engine::RectTransform::Of(&node);
    AffineMap map = parent;
    engine::Rect own;
    if (isRoot) {
        // The root's map and rectangle come from its canvas, which drives them.
        own = parentRect;
        const engine::Vector3 scale = node.LocalScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return;
    } else {
        engine::Vector3 position;
        if (rect != nullptr) {
            // Laid out from the parent's rectangle, already at hand, as the hit test does,
            // instead of through the virtual accessors that work every parent out again.
            const engine::RectTransform::Placement place = engine::RectTransform::Place(
                parentRect, rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(),
                rect->AnchoredPosition());
            position = {place.pivotPosition.x, place.pivotPosition.y,
                        rect->Transform::LocalPosition().z};
            // The local origin sits at the pivot, so the rectangle starts at minus pivot times
            // size: a 200 by 100 rectangle with pivot (0.5, 0.5) becomes x -100, y -50, width 200,
            // height 100.
            own = {-rect->Pivot().x * place.size.x, -rect->Pivot().y * place.size.y, place.size.x,
                   place.size.y};
        } else {
            // A plain transform has no rectangle, so `own` stays default-constructed, and that is
            // what its children are laid out in.
            position = node.LocalPosition();
        }
        // Below the root canvas the stored rotation and scale hold.
        const engine::Vector3 scale = node.Transform::LocalScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return;
        map = parent.Child(position, node.Transform::LocalRotation(), scale);
    }
    alpha *= GroupAlpha(node.GetSceneObject());
    // Written as a negated compare so that a NaN alpha also ends the subtree.
    if (!(alpha > 0.0f)) return;

    // A missing or disabled graphic skips only this node's own drawing; the children below are
    // still visited.
    if (const engine::Graphic* graphic = rect != nullptr ? rect->OwnGraphic() : nullptr;
        graphic != nullptr && graphic->Enabled()) {
        if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
            DrawImage(frame, *image, map, own, alpha);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
            DrawText(frame, *text, map, own, alpha);
        }
    }
    // Children come after the node's own graphic and so cover it. Checking ActiveSelf is enough,
    // because the walk never goes below an inactive child.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Transform& child = node.GetChild(i);
        if (child.GetSceneObject().ActiveSelf()) DrawTree(frame, child, map, own, false, alpha);
    }
}

void CanvasPass::DrawImage(const Frame& frame, const engine::Image& image, const AffineMap& map,
                           const engine::Rect& rect, float alpha) {
    const engine::Color color = image.GetColor();
    // A colour alpha of 0.8 under groups that multiply to 0.5 is drawn at 0.4.
    const float opacity = color.a * alpha;
    if (!(opacity > 0.0f)) return;
    // Corners run round the rectangle's edge from (x, y), in local space with z 0; quad.corners
    // keeps the same order.
    const std::array<engine::Vector3, 4> corners{{{rect.x, rect.y, 0.0f},
                                                  {rect.x, rect.y + rect.height, 0.0f},
                                                  {rect.x + rect.width, rect.y + rect.height, 0.0f},
                                                  {rect.x + rect.width, rect.y, 0.0f}}};
    ScreenQuad quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<SDL_FPoint> point =
            TargetPoint(frame.camera, frame.screenHeight, map.Apply(corners[i]));
        // One corner without a target point drops the whole image; it is not clipped, and this
        // does not count as a failure.
        if (!point) return;
        quad.corners[i] = *point;
    }
    QuadPicture* picture = nullptr;
    if (const engine::Sprite* sprite = image.GetSprite()) {
        picture = sprites_.Get(sprite->ImageFile(), frame.world->GetLog());
    }
    const SDL_Color bytes{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
                          ChannelByte(opacity)};
    if (!DrawQuad(*frame.target, quad, picture, bytes)) failed_ = true;
}

void CanvasPass::DrawText(const Frame& frame, const engine::Text& text, const AffineMap& map,
                          const engine::Rect& rect, float alpha) {
    const float fontSize = text.FontSize();
    if (text.GetText().empty() || !(fontSize > 0.0f) || !(text.GetColor().a * alpha > 0.0f)) {
        return;
    }
    // Holds references to `frame` and `map`, so it may be used only during this call.
    auto project = [&frame, &map](engine::Vector3 local) {
        return TargetPoint(frame.camera, frame.screenHeight, map.Apply(local));
    };
    const std::optional<int> pixelSize = TextPixelSize(fontSize, project);
    if (!pixelSize) return;

    // A member rather than a local, so its capacity is reused from text to text.
    lineStarts_.clear();
    const std::size_t lines = text.LineCount();
    for (std::size_t i = 0; i < lines; ++i) lineStarts_.push_back(text.LineFirstCharacter(i));
    TextTextures::Rendered* rendered = texts_.Get(TextTextures::KeyOf(text.Id()), text.GetText(),
                                                  lineStarts_, *pixelSize, frame.world->GetLog());
    if (rendered == nullptr) return;

    // The block is in the text's local units, while the rendering was made at pixelSize; `project`
    // links the two when the runs are placed.
    const TextBlock block{rect, text.Alignment(), fontSize, frame.metrics->LineHeight(fontSize),
                          lines};
    const bool drawn =
        DrawTextRuns(*frame.target, *rendered, block, text.GetColor(), alpha, project);
    if (!drawn) failed_ = true;
}

void CanvasPass::ReportFailure(engine::World& world) {
    // Once: the same failure would repeat every frame.
    if (failureReported_) return;
    failureReported_ = true;
    world.GetLog().Error(std::string("drawing the canvases failed: ") + SDL_GetError());
}

}  // namespace frontend
