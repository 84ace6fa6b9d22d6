#include "engine/vehicle/AutomaticDriver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace engine {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void AutomaticDriver::OnEnable() {
    VehicleController* car = GetSceneObject().GetComponent<VehicleController>();
    car_ = car;
    if (car == nullptr) {
        GetWorld().GetLog().Error("AutomaticDriver: '" + GetSceneObject().Name() +
                                  "' has no VehicleController; nothing is driven");
        return;
    }
    car->driver_ = this;
}

void AutomaticDriver::OnDisable() {
    VehicleController* car = car_.Get();
    if (car != nullptr && car->driver_ == this) car->driver_ = nullptr;
    car_ = nullptr;
}

void AutomaticDriver::RaiseOnFinish() {
    if (!onFinish.Empty()) onFinish.Raise();
}

void AutomaticDriver::Drive(float /*deltaTime*/) {
    VehicleController* car = car_.Get();
    if (car == nullptr || !car->CanControl()) return;  // idle
    if (!FinishReached()) {
        if (const WaypointCircuit* circuit = circuit_.Get()) FollowCircuit(*car, *circuit);
    }
    if (FinishReached()) ApplyFinishRule(*car);
}

void AutomaticDriver::FollowCircuit(VehicleController& car, const WaypointCircuit& circuit) {
    const std::vector<Ref<Transform>>& waypoints = circuit.Waypoints();
    const auto count = static_cast<int32_t>(waypoints.size());
    if (count == 0) return;
    if (target_ < 0 || target_ >= count) target_ = 0;
    // Only when the target is gone need the others be looked at: with none left there is
    // nothing to follow (and passing them all would count a lap in every step).
    if (!waypoints[static_cast<std::size_t>(target_)] &&
        std::none_of(waypoints.begin(), waypoints.end(),
                     [](const Ref<Transform>& w) { return w.Get() != nullptr; })) {
        return;
    }

    const Vector3 position = Flat(car.Body().Position());
    const float reach = settings_.reachRadius;
    // The nearest waypoint before (step -1) or after (step 1) index i that still exists, or
    // nullptr.
    auto neighbour = [&](int32_t i, int32_t step) -> const Transform* {
        for (int32_t k = 1; k < count; ++k) {
            const auto index = static_cast<std::size_t>(((i + step * k) % count + count) % count);
            if (const Transform* w = waypoints[index].Get()) return w;
        }
        return nullptr;
    };
    // The target's place and that of the waypoint before it, on the ground plane: read once
    // for the test whether it was passed and, for the target the car goes on to, for the aim.
    Vector3 end;
    const Transform* before = nullptr;
    Vector3 start;
    auto read = [&](const Transform& target) {
        end = Flat(target.Position());
        before = neighbour(target_, -1);
        if (before != nullptr) start = Flat(before->Position());
    };
    auto passed = [&] {
        const Vector3 toCar = position - end;
        if (toCar.SqrMagnitude() <= reach * reach) return true;
        if (before == nullptr) return false;
        // Crossing the line through the waypoint at right angles to the way there counts too,
        // so a car that swings wide of a waypoint never circles it.
        return Vector3::Dot(toCar, end - start) > 0.0f;
    };
    // At most one round: every waypoint may be passed once per step.
    const Transform* target = nullptr;  // set when the loop stops at a waypoint not passed
    for (int32_t round = 0; round < count; ++round) {
        const Transform* waypoint = waypoints[static_cast<std::size_t>(target_)].Get();
        if (waypoint != nullptr) {
            read(*waypoint);
            if (!passed()) {
                target = waypoint;
                break;
            }
        }
        if (target_ == count - 1) ++lapsCompleted_;
        target_ = (target_ + 1) % count;
    }
    if (target == nullptr) {
        target = waypoints[static_cast<std::size_t>(target_)].Get();
        if (target == nullptr) return;  // everything left was passed in this very step
        read(*target);
    }

    const Vector3 aim =
        before != nullptr ? AimPoint(position, start, end, neighbour(target_, 1)) : end;
    const Vector3 toAim = aim - position;
    const Vector3 heading = car.Heading();
    const Vector3 right{heading.z, 0.0f, -heading.x};
    const float angle = std::atan2(Vector3::Dot(toAim, right), Vector3::Dot(toAim, heading)) *
                        Quaternion::kRadToDeg;
    // The car's forward speed along the heading at hand (what car.ForwardSpeed() would work
    // out again).
    const float speedError = std::min(settings_.cruiseSpeed, car.Settings().topSpeed) -
                             Vector3::Dot(car.Body().Velocity(), heading);
    const float band = std::max(settings_.speedBand, 1e-3f);
    car.SetSteerInput(angle / std::max(settings_.fullSteerAngle, 1e-3f));
    car.SetThrottleInput(speedError / band);
    car.SetBrakeInput(-speedError / band);
    car.SetHandbrakeInput(0.0f);
}

Vector3 AutomaticDriver::AimPoint(Vector3 position, Vector3 start, Vector3 end,
                                  const Transform* after) const {
    const float lookAhead = std::max(settings_.lookAhead, 0.0f);
    // The car's place on the way from the waypoint before to the target...
    const Vector3 way = end - start;
    const float length = way.Magnitude();
    if (length < 1e-4f) return end;
    const Vector3 along = way / length;
    const float travelled = std::clamp(Vector3::Dot(position - start, along), 0.0f, length);
    // ...then lookAhead further, past the target into the next stretch if need be.
    if (travelled + lookAhead <= length || after == nullptr) {
        return start + along * std::min(travelled + lookAhead, length);
    }
    const Vector3 next = Flat(after->Position()) - end;
    const float nextLength = next.Magnitude();
    if (nextLength < 1e-4f) return end;
    return end + next * (std::min(travelled + lookAhead - length, nextLength) / nextLength);
}

void AutomaticDriver::ApplyFinishRule(VehicleController& car) {
    car.SetSteerInput(0.0f);
    car.SetThrottleInput(0.0f);
    car.SetBrakeInput(0.0f);
    car.SetHandbrakeInput(0.0f);
    if (!isFinished) {
        // A subscriber may destroy this car; what is left of the rule then has nothing to do.
        const Ref<AutomaticDriver> self(this);
        const Ref<VehicleController> carRef(&car);
        GetWorld().Guarded(*this, "onFinish", [this] { RaiseOnFinish(); });
        if (!self) return;
        isFinished = true;
        if (VehicleController* c = carRef.Get()) c->SetEngineRunning(false);
        return;
    }
    car.SetEngineRunning(false);
}

void AutomaticDriver::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("isFinished", isFinished);
    visitor.Field("circuit", circuit_);
    visitor.Field("stopAfterLaps", stopAfterLaps_);
    visitor.Field("lapLimit", lapLimit_);
    visitor.Field("cruiseSpeed", settings_.cruiseSpeed);
    visitor.Field("lookAhead", settings_.lookAhead);
    visitor.Field("fullSteerAngle", settings_.fullSteerAngle);
    visitor.Field("reachRadius", settings_.reachRadius);
    visitor.Field("speedBand", settings_.speedBand);
}

}  // namespace engine
