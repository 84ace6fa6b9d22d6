/*
 * Drives one car's gameplay from two inputs: a touch starts it, a collision stops it and leads to
 * a delayed failure event. Awake resolves the sibling components first, because OnEnable
 * subscribes through the RaycastEvents reference found there. Collisions reach RaiseLevelFailed
 * only through the scheduler, with _delayedCall holding the one pending call.
 */
#include "game/Gameplay/CarController.h"

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace trelk_project_base::trelk_game::Scripts::Gameplay {

namespace {

// The text in `what` continues the sentence after the object's name, so it has to start with a
// verb.
void SetUpError(const engine::Component& car, const std::string& what) {
    LogHelper::LogError("CarController on '" + car.GetSceneObject().Name() + "' " + what, "", 0);
}

}  // namespace

void CarController::Awake() {
    engine::SceneObject& car = GetSceneObject();
    _raycastEvents = car.GetComponent<::trelk_game::Scripts::RaycastEvents>();
    _vehicle = car.GetComponent<engine::VehicleController>();
    if (!_raycastEvents) SetUpError(*this, "has no RaycastEvents; it cannot be touched");
    if (engine::VehicleController* vehicle = _vehicle.Get()) {
        vehicle->SetEngineRunning(false);
    } else {
        SetUpError(*this, "has no vehicle; it can be neither started nor stopped");
    }
}

void CarController::OnEnable() {
    touches_.Join(_raycastEvents.Get(), &::trelk_game::Scripts::RaycastEvents::onPointerDown,
                  engine::Delegate<>::Bind<&CarController::StartDriving>(this));
}

// Ends only the touch subscription; a failure call already scheduled is not cancelled here.
void CarController::OnDisable() { touches_.Leave(); }

void CarController::StartDriving() {
    engine::VehicleController* vehicle = _vehicle.Get();
    if (vehicle == nullptr) return;  // reported when the component woke
    vehicle->SetEngineRunning(true);
    vehicle->SetCanControl(true);
}

void CarController::OnCollisionEnter(const engine::Collision& /*other*/) {
    if (engine::VehicleController* vehicle = _vehicle.Get()) {
        // The engine is not switched off here; only control and the handbrake change.
        vehicle->SetCanControl(false);
        vehicle->SetHandbrakeInput(1.0f);
    }
    engine::Scheduler& scheduler = GetWorld().GetScheduler();
    // Must precede the new call, or the overwritten handle would leave the old call running. With
    // collisions at 3.0 s and 3.4 s the event is due at 4.4 s only, not at 4.0 s as well.
    scheduler.Kill(_delayedCall);
    _delayedCall = scheduler.CallDelayed(
        kDelay, [this] { RaiseLevelFailed(); }, engine::RefBase(this));
}

void CarController::RaiseLevelFailed() {
    if (auto* failed = _levelFailed_Event.Get()) {
        failed->Invoke();
    } else {
        SetUpError(*this, "has no level-failed event; its crash fails nothing");
    }
}

void CarController::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_levelFailed_Event", _levelFailed_Event);
}

}  // namespace trelk_project_base::trelk_game::Scripts::Gameplay
