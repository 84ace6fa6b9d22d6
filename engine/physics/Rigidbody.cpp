/*
 * Forwards settings and velocities to a Bullet body while object_ is set, and otherwise keeps them
 * in fields. Enabling hands the component to PhysicsWorld and disabling asks for its removal;
 * object_ is not assigned here, so the methods that reach the body test it first. Setters store a
 * value before pushing it to the live body, so one set while the body takes no part is not lost.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

void Rigidbody::OnEnable() { GetWorld().GetModule<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (object_ == nullptr) return;
    // The lookup may yield null, in which case there is nothing to remove the body from.
    if (PhysicsWorld* physics = GetWorld().FindModule<PhysicsWorld>()) physics->RemoveBody(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // The negated test also catches NaN, for which every comparison is false; isfinite then
    // refuses infinity.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
        GetWorld().GetLog().Error("Rigidbody: a mass must be positive and finite; '" +
                                  GetSceneObject().Name() + "' keeps " + std::to_string(mass_) +
                                  " kg");
        return;
    }
    mass_ = kilograms;
    if (object_ != nullptr) detail::ApplyMass(*object_, mass_, isKinematic_);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    // The velocities must be read before the flag flips: only a body leaving the dynamic state
    // copies them, so the fields keep its last simulated motion. A body that is already kinematic
    // leaves them as they were.
    if (object_ != nullptr && !isKinematic_) {
        velocity_ = FromBullet(object_->Body().getLinearVelocity());
        angularVelocity_ = FromBullet(object_->Body().getAngularVelocity());
    }
    isKinematic_ = kinematic;
    if (object_ != nullptr) GetWorld().GetModule<PhysicsWorld>().ChangeBodyKind(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (object_ != nullptr) {
        // Gravity and constraints are applied by one call, so each of the two setters also passes
        // the other's current value.
        detail::ApplyMotionSettings(*object_, constraints_, useGravity_,
                                    GetWorld().GetModule<PhysicsWorld>().Gravity());
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (object_ != nullptr) {
        detail::ApplyMotionSettings(*object_, constraints_, useGravity_,
                                    GetWorld().GetModule<PhysicsWorld>().Gravity());
    }
}

Vector3 Rigidbody::Velocity() const {
    // While the body takes part the simulation answers, so a velocity set on a kinematic body
    // stays in velocity_ and is not returned here.
    return object_ != nullptr ? FromBullet(object_->Body().getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 unitsPerSecond) {
    velocity_ = unitsPerSecond;
    // A kinematic body's velocity is the one its moves imply; a set one would be overwritten.
    if (object_ != nullptr && !isKinematic_) {
        object_->Body().setLinearVelocity(ToBullet(unitsPerSecond));
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return object_ != nullptr ? FromBullet(object_->Body().getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (object_ != nullptr && !isKinematic_) {
        object_->Body().setAngularVelocity(ToBullet(radiansPerSecond));
    }
}

Vector3 Rigidbody::Position() const {
    return object_ != nullptr ? FromBullet(object_->Body().getWorldTransform().getOrigin())
                              : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return object_ != nullptr ? FromBullet(object_->Body().getWorldTransform().getRotation())
                              : GetTransform().Rotation();
}

void Rigidbody::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("mass", mass_);
    visitor.Field("isKinematic", isKinematic_);
    visitor.Field("useGravity", useGravity_);
    visitor.Field("constraints", constraints_);
}

}  // namespace engine
