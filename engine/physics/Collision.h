#pragma once

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

/// What a contact call tells about the other side of a touching pair. The pointers are valid
/// for the length of the call only. At the end of a contact whose other side has been destroyed
/// in the meantime, the pointers to what no longer exists are nullptr.
struct Collision {
    /// The object that owns the other side: the object of its body, or of the collider itself
    /// when it has no body.
    SceneObject* gameObject = nullptr;
    /// The transform of gameObject.
    Transform* transform = nullptr;
    /// The other side's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The other side's collider that was touched first (one of the body's colliders).
    Collider* collider = nullptr;
};

}  // namespace engine
