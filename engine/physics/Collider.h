#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderEntry;
}

/// The shape a collider stands for, in its object's local units before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    /// Box: the full size along each local axis.
    Vector3 size = Vector3::One();
    /// Sphere and capsule: the radius.
    float radius = 0.5f;
    /// Capsule: the full height along the local y axis, both caps included.
    float height = 2.0f;
};

/// A solid shape of the physics simulation (see PhysicsWorld for ownership and contacts). It
/// belongs to the nearest enabled body on its object or above, or is static when there is none.
/// The shape is scaled by its object's scale (a sphere by the largest axis, a capsule's radius
/// by the larger of x and z) as it was when the collider was enabled. Takes part while active
/// and enabled, on its object's layer.
class Collider : public Component {
public:
    /// Offset of the shape's centre from the object's origin, in the object's local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    /// The body this collider belongs to now, or nullptr when it is static.
    Rigidbody* AttachedRigidbody() const;

    /// The shape before scale, as the derived collider describes it.
    virtual ColliderShape Shape() const = 0;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// Takes a new size into the simulation; derived colliders call it from their setters.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    detail::ColliderEntry* entry_ = nullptr;  // set while the collider takes part
    Vector3 center_;
};

}  // namespace engine
