/*
 * Computes a UI rectangle's size, placement and screen coverage from its anchors, pivot, size
 * delta and anchored position. Size and position are worked out on each read by walking up the
 * parents, so a change to a parent shows in the next read. The walk ends at a root canvas, which
 * supplies its own size and placement in place of the stored fields, or at a parent without a
 * rectangle. The screen conversions build on the same rectangle, carried through world space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A nested canvas gives nullptr here, so its object is laid out by its anchors like any other.
const Canvas* RectTransform::DrivingCanvas() const {
    return canvas_ != nullptr && canvas_->IsRootCanvas() ? canvas_ : nullptr;
}

Rect RectTransform::ParentRect() const {
    const auto* parent = Of(Parent());
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->CanvasSize();
    // With a parent 200 wide, anchors from 0 to 0.5 and a size delta of 10, the width is 200 × 0.5
    // + 10 = 110.
    const RectTransform* parent = Of(Parent());
    return SizeIn(parent != nullptr ? parent->Size() : Vector2{}, anchorMax_ - anchorMin_,
                  sizeDelta_);
}

Rect RectTransform::GetRect() const {
    // A 100 by 40 rectangle with its pivot at (0.5, 0.5) has its lower-left corner at (-50, -20).
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->DrivenPlacement(*this).position;
    const Vector2 p =
        Place(ParentRect(), anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_)
            .pivotPosition;
    // Only z comes from the stored transform; its x and y can be out of date once the parent's
    // rectangle has changed.
    return {p.x, p.y, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    if (DrivingCanvas() != nullptr) return;  // the canvas places its own object
    SetLocalPosition(position, ParentRect());
}

Quaternion RectTransform::LocalRotation() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->DrivenPlacement(*this).rotation;
    return Transform::LocalRotation();
}

Vector3 RectTransform::LocalScale() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->DrivenPlacement(*this).scale;
    return Transform::LocalScale();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.y + r.height, 0.0f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            TransformPoint({r.x + r.width, r.y, 0.0f})};
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // The walk goes on to the top of the hierarchy, each canvas replacing the one found below it,
    // so the outermost wins.
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        const auto* rect = Of(t);
        if (rect != nullptr && rect->canvas_ != nullptr) root = rect->canvas_;
    }
    return root;
}

Vector2 RectTransform::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvas();
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    // The inverted infinite bounds let the first corner set both; a rotated rectangle yields the
    // upright box around its four corners.
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : GetWorldCorners()) {
        const Vector2 p = WorldToScreenPoint(camera, corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint,
                                                              const Camera* camera) const {
    // Overlay: the line through the pixel along world z, met wherever it crosses the plane.
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint)
                                      : Ray{{screenPoint.x, screenPoint.y, 0.0f}, {0, 0, 1}};
    // Two points of the ray carried into local space give its local direction, scale included.
    const Vector3 origin = InverseTransformPoint(ray.origin);
    const Vector3 direction = InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (std::fabs(direction.z) < 1e-9f) return std::nullopt;
    // Solves origin.z + direction.z × distance = 0: from z 10 with direction z -2, the distance is
    // 5.
    const float distance = -origin.z / direction.z;
    // An overlay's line starts at world z 0 and may meet the plane on either side, so only a
    // camera refuses negative distances.
    if (camera != nullptr && distance < 0.0f) return std::nullopt;
    return Vector2{origin.x + direction.x * distance, origin.y + direction.y * distance};
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Transform::VisitFields(visitor);
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("sizeDelta", sizeDelta_);
    visitor.Field("anchoredPosition", anchoredPosition_);
}

}  // namespace engine
