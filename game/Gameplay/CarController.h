#pragma once

#include "core/Events/SimpleEvent.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/vehicle/VehicleController.h"
#include "game/Input/RaycastEvents.h"

namespace trelk_project_base::trelk_game::Scripts::Gameplay {

/// The gameplay side of one car of a level, next to its vehicle (engine::VehicleController,
/// with its automatic driver) and its RaycastEvents on the car's root object.
///
///  - When it wakes it looks up the vehicle and the raycast events of its own object and
///    switches the engine off (the car is parked; can-control keeps the template's value).
///  - A touch on the car (the raycast events' onPointerDown, subscribed while enabled) starts
///    it: engine on, then can-control on, nothing else, whatever state the car is in.
///  - Every collision of the car's body, with anything: can-control off, full handbrake, and
///    the level-failed event kDelay seconds later; a further collision before then cancels the
///    pending call and schedules it again, so the event follows the car's latest collision. The
///    delay belongs to the car: two cars that collide each raise the event once.
///
/// The failure call is bound to this component: destroying it (alone, or with its car or the
/// whole level at a respawn) cancels the call.
///
/// Timing (engine/World.h): a touch arrives in the Input phase at the start of a frame, so the
/// car drives from that frame's physics steps on; a collision is reported after the fixed step
/// in which it happened (the Physics phase), and the failure call runs in the scheduler step
/// (phase 4) of the first frame at or after kDelay seconds of scaled time from that frame.
///
/// Set-up errors of the template, each logged once when the component wakes: a car without a
/// vehicle cannot be started or stopped (its collisions still fail the level); a car without
/// raycast events cannot be touched. A missing level-failed event is logged when it would be
/// raised. Main thread only.
class CarController : public engine::Component {
public:
    /// Seconds from a car's latest collision to the level-failed event.
    static constexpr double kDelay = 1.0;

    /// Raised kDelay seconds after this car's latest collision. Serialized; set on the car in
    /// the template.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelFailed_Event;

    /// Switches the engine on, then can-control on.
    void StartDriving();
    /// Raises the level-failed event.
    void RaiseLevelFailed();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& other) override;

private:
    engine::Ref<engine::VehicleController> _vehicle;
    engine::Ref<::trelk_game::Scripts::RaycastEvents> _raycastEvents;
    // The pending failure call; empty until the first collision.
    engine::TaskHandle _delayedCall;
    // The raycast events subscribed to at enable; disable leaves that very one.
    engine::CallbackSubscription<> touches_;
};

}  // namespace trelk_project_base::trelk_game::Scripts::Gameplay
