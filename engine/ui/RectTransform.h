#pragma once

#include <array>
#include <optional>
#include <typeinfo>

#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

/// The transform of a UI object: a rectangle placed relative to its parent's rectangle. A UI
/// object is made with one (World::CreateSceneObject<RectTransform>), and Instantiate keeps it.
///
/// Layout rules (all in the parent's local units):
///  - The anchors (AnchorMin, AnchorMax) are points of the parent's rectangle in fractions of its
///    size, (0, 0) its lower left and (1, 1) its upper right. The rectangle's size is the span
///    between the anchors plus SizeDelta; with both anchors equal, SizeDelta is the size.
///  - The pivot is the rectangle's own reference point in fractions of its size; the local
///    position is the pivot's, and rotation and scale turn about it. Local space has its origin
///    at the pivot, x right, y up.
///  - The anchored position is the pivot's offset from the anchor reference point (the point
///    between the anchors that the pivot's fractions pick). It is the stored truth for x and y:
///    when the parent's rectangle changes size, the rectangle stays on its anchors. Writing the
///    local position (or the world position) writes the anchored position, and z as a plain
///    transform keeps it. Anchors, pivot and size keep the anchored position when they change.
///  - A parent without a rectangle counts as an empty rectangle at its origin, so there the
///    local position is the anchored position.
///  - A root canvas (a Canvas with no canvas above it) drives its own object: its rectangle
///    covers the screen at the canvas's scale factor, and its placement follows the screen or
///    the canvas's camera (see Canvas); its own anchors, size and position are then unused.
class RectTransform final : public Transform {
public:
    /// The transform as a RectTransform, or nullptr for a plain one (or nullptr). A type compare,
    /// cheaper than a dynamic cast, which layout and pointer routing do for every object.
    static RectTransform* Of(Transform* t) {
        return t != nullptr && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t)
                                                                   : nullptr;
    }
    static const RectTransform* Of(const Transform* t) { return Of(const_cast<Transform*>(t)); }

    /// Lower-left anchor, in fractions of the parent's size; (0.5, 0.5) by default.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    /// Upper-right anchor, in fractions of the parent's size; (0.5, 0.5) by default.
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    /// The pivot, in fractions of the rectangle's own size; (0.5, 0.5) by default.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    /// Size beyond the anchors' span, in local units; (100, 100) by default.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    /// The pivot's offset from the anchor reference point, in the parent's local units.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }

    /// The rectangle in local units; its lower-left corner is -Pivot() × its size.
    Rect GetRect() const;
    /// The rectangle's corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The screen rectangle, in pixels from the screen's lower-left corner, that the corners
    /// cover as the root canvas shows them (through its camera in camera mode). Without a canvas
    /// above it, world x and y count as pixels, as on an overlay canvas.
    Rect ScreenRect() const;
    /// The point of the rectangle's local plane under a screen point, in local units, seen
    /// through `camera`; nullptr means an overlay canvas, where world x and y are pixels. Empty
    /// when the plane is edge-on to the view, behind the camera, or collapsed by a zero scale.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    /// A world point's screen position in pixels seen through `camera`, or with nullptr as an
    /// overlay canvas shows it (world x and y).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    /// The root canvas that shows this rectangle (the outermost canvas on it or above it), or
    /// nullptr.
    Canvas* RootCanvas() const;

    /// Where a rectangle with the given settings sits in a parent rectangle: its pivot's
    /// position and its size, in the parent's local units. The one layout formula, shared by
    /// every reader of the layout (pointer routing walks the hierarchy with it).
    struct Placement {
        Vector2 pivotPosition;
        Vector2 size;
    };
    static Placement Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 pivot, Vector2 sizeDelta, Vector2 anchoredPosition) {
        const Vector2 parentSize = parentRect.Size();
        const Vector2 span = anchorMax - anchorMin;
        // The point between the anchors picked by the pivot's fractions; the pivot sits there
        // plus the anchored position, whatever the size.
        const Vector2 reference{anchorMin.x + span.x * pivot.x, anchorMin.y + span.y * pivot.y};
        return {parentRect.Min() + Vector2::Scale(parentSize, reference) + anchoredPosition,
                SizeIn(parentSize, span, sizeDelta)};
    }
    /// The parent's rectangle in the parent's local units; empty for a parent without one.
    Rect ParentRect() const;

    /// The canvas component on this object, or nullptr (for readers that walk the hierarchy).
    Canvas* OwnCanvas() const { return canvas_; }
    /// The graphic on this object, or nullptr: an object draws at most one graphic.
    Graphic* OwnGraphic() const { return graphic_; }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    /// SetLocalPosition with the parent's rectangle already worked out: `parentRect` must be
    /// ParentRect() as it is now. For a writer that places many objects at once, so siblings
    /// share one walk up the layout.
    void SetLocalPosition(Vector3 position, const Rect& parentRect) {
        if (canvas_ != nullptr && DrivingCanvas() != nullptr) return;  // placed by its canvas
        const Vector2 current =
            Place(parentRect, anchorMin_, anchorMax_, pivot_, sizeDelta_, {}).pivotPosition;
        anchoredPosition_ = Vector2{position.x, position.y} - current;
        Transform::SetLocalPosition(position);
    }
    Quaternion LocalRotation() const override;
    Vector3 LocalScale() const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    friend class Canvas;
    friend class Graphic;

    // The canvas on this object when it drives the placement (a root canvas), else nullptr.
    const Canvas* DrivingCanvas() const;
    // The size of a rectangle whose anchors span `span` in a parent of `parentSize`.
    static Vector2 SizeIn(Vector2 parentSize, Vector2 span, Vector2 sizeDelta) {
        return Vector2::Scale(parentSize, span) + sizeDelta;
    }
    // The rectangle's size in local units. A size depends on the parents' sizes alone, so the
    // walk up carries one vector instead of whole rectangles.
    Vector2 Size() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    // Set by the components themselves while they exist (from Awake to OnDestroy), so layout and
    // pointer routing find them without a search.
    Canvas* canvas_ = nullptr;
    Graphic* graphic_ = nullptr;
};

}  // namespace engine
