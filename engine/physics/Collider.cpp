/*
 * Enters a collider into the physics world while it is enabled and re-enters it when its shape
 * changes. A null entry_ means it takes no part, and the methods here test it first.
 */
#include "engine/physics/Collider.h"

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { GetWorld().GetModule<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
    if (entry_ == nullptr) return;
    if (PhysicsWorld* physics = GetWorld().FindModule<PhysicsWorld>()) {
        physics->RemoveCollider(*this);
    }
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Until then the new value is only stored; AddCollider reads it when the collider is enabled.
    if (entry_ == nullptr) return;
    // Taken out and put back: the shape is made anew and placed in its body again.
    PhysicsWorld& physics = GetWorld().GetModule<PhysicsWorld>();
    // Removal must come first: it finds the old entry through entry_, which AddCollider
    // overwrites.
    physics.RemoveCollider(*this);
    physics.AddCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    return entry_ != nullptr ? PhysicsWorld::FindOwnerBody(*this) : nullptr;
}

void Collider::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("center", center_);
}

}  // namespace engine
