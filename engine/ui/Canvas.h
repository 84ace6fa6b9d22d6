#pragma once

#include <cstdint>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class RectTransform;

/// The root of a tree of UI objects: graphics below it are drawn, and hit by pointers, in
/// hierarchy order (depth first, parents before children, later siblings in front). It needs a
/// RectTransform on its object.
///
/// A root canvas (no canvas above it) drives its own object's placement, read afresh each time:
///  - its rectangle covers the screen; its size in canvas units is the screen's pixel size
///    divided by the scale factor;
///  - overlay: world units are screen pixels (the rectangle's lower-left corner is world (0, 0)
///    and its object is scaled by the scale factor);
///  - camera mode with a camera: the rectangle lies on the plane PlaneDistance() in front of
///    the camera, facing it, scaled to fill its view exactly.
/// A canvas below another canvas is part of that canvas's tree and drives nothing. Canvases
/// enabled and active are listed by the CanvasRegistry, which orders root canvases for drawing
/// and pointer routing.
class Canvas final : public Component {
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// The camera of camera mode; unused by overlay canvases.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    /// Screen pixels per canvas unit; 1 by default. Values that are not above 0 count as 1.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    /// Order among root canvases of the same mode: higher numbers are drawn in front.
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    /// Distance of a camera-mode canvas's plane from its camera, in world units; 100 by default.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    /// True when no canvas is on an ancestor.
    bool IsRootCanvas() const;
    /// The camera that shows this canvas's tree: the root canvas's live camera in camera mode,
    /// nullptr for an overlay (or for camera mode without a camera).
    Camera* EventCamera() const;
    /// The scale factor in use: ScaleFactor(), or 1 when that is not above 0.
    float EffectiveScaleFactor() const;
    /// The root canvas's size in canvas units: the screen's size over the scale factor.
    Vector2 CanvasSize() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RectTransform;
    // The driven local placement of a root canvas's object, in its parent's space.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Placement DrivenPlacement(const RectTransform& rect) const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
    int32_t sortingOrder_ = 0;
    float planeDistance_ = 100.0f;
};

}  // namespace engine
