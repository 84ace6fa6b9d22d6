#pragma once

#include <cstdint>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointCircuit.h"

namespace engine {

/// How an automatic driver drives. Distances are in world units, angles in degrees.
struct DriverSettings {
    /// Speed the driver holds, in units per second (the car's topSpeed caps it).
    float cruiseSpeed = 10.0f;
    /// Distance along the circuit, in units, ahead of the car's place on it at which the
    /// driver aims: it starts turning before a waypoint and rounds the corner instead of
    /// turning on the spot. Looking further ahead rounds corners wider.
    float lookAhead = 6.0f;
    /// Heading error, in degrees, from which the driver steers fully toward its aim; a smaller
    /// error gets a proportionally smaller steering input.
    float fullSteerAngle = 30.0f;
    /// A waypoint counts as passed once the car is this close to it, in units, or once the car
    /// has crossed the line through it at right angles to the way from the waypoint before.
    float reachRadius = 3.0f;
    /// Speed error, in units per second, over which throttle (below the cruise speed) or brake
    /// (above it) goes from 0 to full.
    float speedBand = 0.5f;
};

/// Drives the car of its object (its VehicleController) around a WaypointCircuit and counts
/// laps, in every fixed physics step in which the car's can-control flag is on; while it is
/// off the driver is idle: it sets no input and counts nothing, and the car's handbrake still
/// brakes.
///
/// Each step it drives, the driver first follows the circuit: it passes every waypoint the car
/// has reached (see DriverSettings::reachRadius), counts a lap each time it passes the
/// circuit's last waypoint, then steers toward a point DriverSettings::lookAhead further along
/// the circuit, sets throttle or brake to hold the cruise speed and releases the handbrake. The
/// car starts toward the first waypoint; a car placed part way round has crossed the lines
/// through the waypoints behind it and passes them in its first step, so its first lap ends
/// the first time it passes the last waypoint.
///
/// The finish rule. Once it applies, the driver no longer follows the circuit; it is checked
/// after following too, so it applies in the very step the last lap ends. It applies when
/// StopAfterLaps() is set and the laps completed have reached LapLimit(), and then
///  (1) the car's steering, throttle, brake and handbrake inputs are set to 0;
///  (2) if isFinished is false, onFinish is raised;
///  (3) isFinished is set to true;
///  (4) the car's engine is switched off.
/// Steps 1, 3 and 4 repeat in every later step the car may be controlled; step 2 happens once
/// for the driver's life, since nothing sets isFinished back. A subscriber of onFinish that
/// throws is reported in the error log and steps 3 and 4 still take place, so the finish is
/// never raised twice.
///
/// Raising onFinish. The game raises its callback fields through the framework's SafeInvoke,
/// which the engine cannot see (it knows nothing of the layers above it). onFinish is an
/// engine CallbackList, and RaiseOnFinish applies the same rule: raise only when there are
/// subscribers, and let a subscriber's failure end the raise. A gameplay subclass may override
/// RaiseOnFinish to call the framework's SafeInvoke on onFinish itself.
///
/// Requires a VehicleController on the same object. Main thread only.
class AutomaticDriver : public Component {
public:
    using Required = RequiresComponents<VehicleController>;

    /// True once the car has completed its laps (see the finish rule); false in a template.
    bool isFinished = false;
    /// Raised once, when isFinished becomes true, from inside a fixed physics step.
    CallbackList<> onFinish;

    /// The circuit followed; nullptr or an empty circuit gives no input at all.
    WaypointCircuit* Circuit() const { return circuit_.Get(); }
    void SetCircuit(WaypointCircuit* circuit) { circuit_ = circuit; }
    /// Whether the driver stops once LapLimit() laps are completed; false by default.
    bool StopAfterLaps() const { return stopAfterLaps_; }
    void SetStopAfterLaps(bool stop) { stopAfterLaps_ = stop; }
    /// Number of laps after which the driver stops, when StopAfterLaps() is set; 1 by default.
    int32_t LapLimit() const { return lapLimit_; }
    void SetLapLimit(int32_t laps) { lapLimit_ = laps; }
    /// The driving settings (serialized with the car).
    DriverSettings& Settings() { return settings_; }
    const DriverSettings& Settings() const { return settings_; }

    /// Laps completed since the driver was made.
    int32_t LapsCompleted() const { return lapsCompleted_; }
    /// Index in the circuit of the waypoint driven to.
    int32_t TargetWaypoint() const { return target_; }

    /// One fixed step of driving, before the car's own step. Run by the vehicle layer
    /// (VehicleWorld), `deltaTime` in seconds.
    void Drive(float deltaTime);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Raises onFinish when it has subscribers (the rule of the framework's SafeInvoke).
    virtual void RaiseOnFinish();

private:
    bool FinishReached() const { return stopAfterLaps_ && lapsCompleted_ >= lapLimit_; }
    void FollowCircuit(VehicleController& car, const WaypointCircuit& circuit);
    void ApplyFinishRule(VehicleController& car);
    // The point ahead on the circuit that the car steers toward, on the ground plane, when it
    // drives the way from `start` (the waypoint before the target) to `end` (the target).
    Vector3 AimPoint(Vector3 position, Vector3 start, Vector3 end, const Transform* after) const;

    Ref<WaypointCircuit> circuit_;
    bool stopAfterLaps_ = false;
    int32_t lapLimit_ = 1;
    DriverSettings settings_;
    int32_t lapsCompleted_ = 0;
    int32_t target_ = 0;
    Ref<VehicleController> car_;  // the object's car, while enabled
};

}  // namespace engine
