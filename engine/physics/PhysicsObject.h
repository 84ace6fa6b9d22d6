#pragma once

// Private to engine/physics: the Bullet objects behind bodies and colliders, and the
// conversions between the engine's and Bullet's value types. No header outside this folder
// includes it.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Transform;

namespace detail {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// One collision object of the simulation: a body with its colliders as the children of one
/// compound shape, or a static collider on its own. Owned by the physics world.
struct PhysicsObject {
    /// Registration order, never reused: orders contact pairs without looking at addresses.
    uint64_t key = 0;
    /// The body, or nullptr for a static collider.
    Rigidbody* body = nullptr;
    /// The transform the side follows: the body's, or the static collider's own. Kept here so
    /// that the steps' passes over every side read it without going through the component.
    Transform* transform = nullptr;
    /// A body's kinematic flag, as last given to Bullet.
    bool kinematic = false;
    /// A body's colliders in the order of the compound's children; a static collider alone.
    std::vector<Collider*> colliders;
    /// A body's shape (colliders' shapes are owned by their entries).
    std::unique_ptr<btCompoundShape> compound;
    /// A btRigidBody for a body, a plain collision object for a static collider.
    std::unique_ptr<btCollisionObject> object;
    /// The transform's world placement when the simulation last agreed with it.
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    /// Place in the physics world's list.
    std::size_t index = 0;

    btRigidBody& Body() const { return *static_cast<btRigidBody*>(object.get()); }
};

/// A collider taking part in the simulation: its Bullet shape and the side it belongs to.
struct ColliderEntry {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    /// The body's object it is a child of, or its own static object; nullptr until placed.
    PhysicsObject* owner = nullptr;
    /// True while its owner must be found again (it, or a body above it, came or went).
    bool needsOwner = true;
    /// Place in the physics world's list.
    std::size_t index = 0;
};

/// Mass and inertia of a dynamic body from its mass and its compound shape; a kinematic body
/// gets none (Bullet treats mass 0 as immovable).
void ApplyMass(PhysicsObject& object, float mass, bool kinematic);
/// Linear and angular factors from the constraints, and gravity (the world's, or none).
void ApplyMotionSettings(PhysicsObject& object, RigidbodyConstraints constraints, bool useGravity,
                         Vector3 worldGravity);

}  // namespace detail
}  // namespace engine
