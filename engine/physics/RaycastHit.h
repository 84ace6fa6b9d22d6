#pragma once

#include "engine/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest hit of a ray cast (PhysicsWorld::Raycast). The pointers are valid until the
/// objects they name are destroyed; keep a Ref to hold one longer.
struct RaycastHit {
    /// The collider that was hit; its own transform is collider->GetTransform().
    Collider* collider = nullptr;
    /// The body the collider belongs to, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The transform of the body's object, or the collider's own when it has no body: the
    /// object that counts as hit.
    Transform* transform = nullptr;
    /// Where the ray met the collider's surface, in world space.
    Vector3 point;
    /// The surface normal there, in world space (unit length).
    Vector3 normal;
    /// Distance from the ray's origin to the point, in world units.
    float distance = 0.0f;
};

}  // namespace engine
