#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class World;

/// A perspective camera placed by its transform: it looks along the transform's forward (+z)
/// with its up along the transform's up, over the whole screen (the aspect ratio follows the
/// World's screen size). Screen points are in pixels from the bottom left corner.
class Camera : public Component {
public:
    /// The main camera: the first active and enabled camera marked main, in creation order, or
    /// nullptr. The answer is kept and looked up again once that camera is destroyed, disabled
    /// or no longer marked.
    static Camera* Main(World& world);

    /// Marks the camera as a candidate for the main camera.
    bool IsMain() const { return isMain_; }
    void SetIsMain(bool isMain) { isMain_ = isMain; }
    /// Vertical field of view in degrees, clamped to [1, 179] when set; 60 by default.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    /// Distances of the near and far clipping planes, in world units (0.3 and 1000 by default).
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    /// Width over height of the screen the camera draws to.
    float Aspect() const;

    /// The ray from the near plane through a screen point, in world space (unit direction).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// A world point's screen position in pixels (x, y) and its depth in front of the camera in
    /// world units (z; negative behind the camera, where x and y are mirrored).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// The six planes of the view frustum in world space, normals pointing inward, in the order
    /// left, right, bottom, top, near, far.
    std::array<Plane, 6> FrustumPlanes() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool isMain_ = false;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

}  // namespace engine
