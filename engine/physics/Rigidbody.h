#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

namespace detail {
struct PhysicsObject;
}

/// Axes along which a body may not move or about which it may not turn (flags, combined
/// with |). A car locks its height and its tilt, so it stays on the ground plane.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
/// True when every flag of `flags` is set in `constraints`.
constexpr bool HasConstraints(RigidbodyConstraints constraints, RigidbodyConstraints flags) {
    return (static_cast<int32_t>(constraints) & static_cast<int32_t>(flags)) ==
           static_cast<int32_t>(flags);
}

/// A body of the physics simulation (see PhysicsWorld): its object is moved by the simulation
/// (dynamic) or moves the simulation's body where code puts it (kinematic). The colliders on
/// its object and below it, up to the next body, give it its shape. Takes part while active and
/// enabled; its velocities are kept while it is out.
class Rigidbody : public Component {
public:
    /// Mass in kilograms; values that are not positive and finite are refused with an error
    /// line. 1 by default. A kinematic body behaves as if its mass were infinite.
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// A kinematic body follows its transform and pushes dynamic bodies without being pushed.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    /// Whether the World's gravity pulls the body; true by default.
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// Velocity in world units per second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 unitsPerSecond);
    /// Angular velocity in radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    /// The body's placement in the simulation: its transform's as of the last fixed step (or
    /// the transform's own while the body takes no part).
    Vector3 Position() const;
    Quaternion Rotation() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::PhysicsObject* object_ = nullptr;  // set while the body takes part
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
