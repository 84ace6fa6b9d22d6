#include "engine/physics/PhysicsObject.h"

#include <cmath>

namespace engine::detail {

void ApplyMass(PhysicsObject& object, float mass, bool kinematic) {
    btRigidBody& body = object.Body();
    if (kinematic) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        // A mass read from a damaged template must not make a dynamic body immovable.
        if (!(mass > 0.0f) || !std::isfinite(mass)) mass = 1.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (object.compound->getNumChildShapes() > 0) {
            object.compound->calculateLocalInertia(mass, inertia);
        } else {
            // No shape yet: the inertia of a unit cube, so the body can still turn.
            inertia.setValue(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        }
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
}

void ApplyMotionSettings(PhysicsObject& object, RigidbodyConstraints constraints, bool useGravity,
                         Vector3 worldGravity) {
    btRigidBody& body = object.Body();
    auto factor = [constraints](RigidbodyConstraints flag) {
        return HasConstraints(constraints, flag) ? 0.0f : 1.0f;
    };
    using C = RigidbodyConstraints;
    body.setLinearFactor(btVector3(factor(C::FreezePositionX), factor(C::FreezePositionY),
                                   factor(C::FreezePositionZ)));
    body.setAngularFactor(btVector3(factor(C::FreezeRotationX), factor(C::FreezeRotationY),
                                    factor(C::FreezeRotationZ)));
    // Gyroscopic torque only arises with two or more axes free to turn; a body that can turn
    // about one axis at most (a car) is spared its cost.
    const int freeAxes = static_cast<int>(factor(C::FreezeRotationX) + factor(C::FreezeRotationY) +
                                          factor(C::FreezeRotationZ));
    body.setFlags(freeAxes >= 2 ? body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                                : body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    if (useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBullet(worldGravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

}  // namespace engine::detail
