#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/vehicle/VehicleWorld.h"

namespace engine {

namespace {

float ClampInput(float value, float low, float high) {
    return std::isnan(value) ? 0.0f : std::clamp(value, low, high);
}

// `value` moved toward 0 by `amount` (not below 0), never past it.
float TowardZero(float value, float amount) {
    return value > 0.0f ? std::max(0.0f, value - amount) : std::min(0.0f, value + amount);
}

}  // namespace

void VehicleController::SetSteerInput(float value) { steer_ = ClampInput(value, -1.0f, 1.0f); }
void VehicleController::SetThrottleInput(float value) { throttle_ = ClampInput(value, 0.0f, 1.0f); }
void VehicleController::SetBrakeInput(float value) { brake_ = ClampInput(value, 0.0f, 1.0f); }
void VehicleController::SetHandbrakeInput(float value) {
    handbrake_ = ClampInput(value, 0.0f, 1.0f);
}

void VehicleController::OnEnable() {
    body_ = GetSceneObject().GetComponent<Rigidbody>();
    if (!body_) {
        GetWorld().GetLog().Error("VehicleController: '" + GetSceneObject().Name() +
                                  "' has no Rigidbody; the car cannot drive");
        return;
    }
    // On the ground plane: no gravity, no height change, no tilt. Locking the height also
    // removes all ground friction, which the drive model supplies instead.
    body_->SetIsKinematic(false);
    body_->SetUseGravity(false);
    body_->SetConstraints(RigidbodyConstraints::FreezePositionY |
                          RigidbodyConstraints::FreezeRotationX |
                          RigidbodyConstraints::FreezeRotationZ);
    GetWorld().GetModule<VehicleWorld>().Add(*this);
}

void VehicleController::OnDisable() {
    if (!registered_) return;
    if (VehicleWorld* vehicles = GetWorld().FindModule<VehicleWorld>()) vehicles->Remove(*this);
}

Vector3 VehicleController::Heading() const {
    // The transform holds the body's rotation from the last step (or where code turned it,
    // which the next step takes over), and reads cheaper than the simulation's matrix.
    const Vector3 forward = GetTransform().Forward();
    const Vector3 flat = Vector3{forward.x, 0.0f, forward.z}.Normalized();
    return flat == Vector3{} ? Vector3::Forward() : flat;
}

float VehicleController::ForwardSpeed() const {
    const Rigidbody* body = body_.Get();
    return body != nullptr ? Vector3::Dot(body->Velocity(), Heading()) : 0.0f;
}

void VehicleController::Drive(float deltaTime) {
    // A body that takes no part in the simulation only keeps the velocity for later.
    Rigidbody* body = body_.Get();
    if (body == nullptr) return;
    const DriveSettings& s = settings_;
    const Vector3 heading = Heading();
    const Vector3 right{heading.z, 0.0f, -heading.x};
    const Vector3 velocity = body->Velocity();
    float forward = Vector3::Dot(velocity, heading);
    float sideways = Vector3::Dot(velocity, right);

    const float throttle = canControl_ && engineRunning_ ? throttle_ : 0.0f;
    const float brake = canControl_ ? brake_ : 0.0f;
    const float steer = canControl_ ? steer_ : 0.0f;

    forward += throttle * s.acceleration * deltaTime;
    const float slowing =
        s.rollingResistance + brake * s.brakeDeceleration + handbrake_ * s.handbrakeDeceleration;
    forward = std::clamp(TowardZero(forward, slowing * deltaTime), -s.topSpeed, s.topSpeed);
    sideways = TowardZero(sideways * std::max(0.0f, 1.0f - s.lateralGrip * deltaTime),
                          handbrake_ * s.handbrakeDeceleration * deltaTime);

    // A car turns only while it rolls, and turns the other way when it rolls backwards.
    const float rolling = std::min(1.0f, std::fabs(forward) / std::max(s.fullTurnSpeed, 1e-3f));
    const float yawRate =
        steer * s.turnRate * Quaternion::kDegToRad * rolling * (forward < 0.0f ? -1.0f : 1.0f);
    body->SetVelocity(heading * forward + right * sideways);
    body->SetAngularVelocity({0.0f, yawRate, 0.0f});
}

void VehicleController::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("canControl", canControl_);
    visitor.Field("engineRunning", engineRunning_);
    visitor.Field("topSpeed", settings_.topSpeed);
    visitor.Field("acceleration", settings_.acceleration);
    visitor.Field("brakeDeceleration", settings_.brakeDeceleration);
    visitor.Field("handbrakeDeceleration", settings_.handbrakeDeceleration);
    visitor.Field("rollingResistance", settings_.rollingResistance);
    visitor.Field("turnRate", settings_.turnRate);
    visitor.Field("fullTurnSpeed", settings_.fullTurnSpeed);
    visitor.Field("lateralGrip", settings_.lateralGrip);
}

}  // namespace engine
