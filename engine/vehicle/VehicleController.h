#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class AutomaticDriver;

/// The settings of a car's arcade drive model. Distances are in world units, times in
/// seconds. The defaults suit a car about 2 by 4 units that laps a circuit at its driver's
/// cruise speed of 10 units per second.
struct DriveSettings {
    /// Highest speed, forward or backward, in units per second.
    float topSpeed = 14.0f;
    /// Forward acceleration at full throttle, in units per second squared.
    float acceleration = 8.0f;
    /// Deceleration at full brake, in units per second squared.
    float brakeDeceleration = 16.0f;
    /// Deceleration at full handbrake, in units per second squared, acting on the forward and
    /// the sideways speed alike.
    float handbrakeDeceleration = 20.0f;
    /// Deceleration that always acts on a rolling car (rolling resistance and drag together),
    /// in units per second squared: a car left alone at 10 units per second stops in 2.5 s.
    float rollingResistance = 4.0f;
    /// Turning speed at full steering, in degrees per second, once the car rolls at
    /// fullTurnSpeed or faster.
    float turnRate = 120.0f;
    /// Forward speed in units per second from which the car turns at the full turnRate; below
    /// it the turning speed shrinks in proportion, so a car at rest does not turn.
    float fullTurnSpeed = 4.0f;
    /// Sideways grip, per second: the share of the sideways (sliding) speed the tyres take away
    /// per second of driving, so 8 takes away 16 % in each 0.02 s step.
    float lateralGrip = 8.0f;
};

/// A car: drives its body (a dynamic Rigidbody on the same object, which it keeps on the
/// ground plane: no gravity, height and tilt locked) by an arcade model of its own in every
/// fixed physics step, from its inputs. The road is not a physics object, so driving on it is
/// never a contact.
///
/// Inputs and flags, in the order each fixed step applies them:
///  - while can-control is off the car takes no driving input (steering, throttle and brake
///    count as 0) and its automatic driver, if any, stays idle;
///  - while the engine is off, throttle counts as 0;
///  - the handbrake acts whatever the two flags say.
/// Inputs keep their value until set again; the automatic driver sets them every step it
/// drives. Main thread only.
class VehicleController : public Component {
public:
    using Required = RequiresComponents<Rigidbody>;

    /// Whether the car takes driving input and its automatic driver drives; true by default.
    bool CanControl() const { return canControl_; }
    void SetCanControl(bool canControl) { canControl_ = canControl; }
    /// Whether the engine runs; true by default.
    bool EngineRunning() const { return engineRunning_; }
    void SetEngineRunning(bool running) { engineRunning_ = running; }

    /// Steering from -1 (full left) to 1 (full right); clamped, NaN counts as 0.
    float SteerInput() const { return steer_; }
    void SetSteerInput(float value);
    /// Throttle from 0 to 1; clamped, NaN counts as 0.
    float ThrottleInput() const { return throttle_; }
    void SetThrottleInput(float value);
    /// Brake from 0 to 1; clamped, NaN counts as 0.
    float BrakeInput() const { return brake_; }
    void SetBrakeInput(float value);
    /// Handbrake from 0 to 1; clamped, NaN counts as 0.
    float HandbrakeInput() const { return handbrake_; }
    void SetHandbrakeInput(float value);

    /// The drive model's settings (serialized with the car).
    DriveSettings& Settings() { return settings_; }
    const DriveSettings& Settings() const { return settings_; }

    /// Signed speed along the car's heading, in units per second (negative when rolling
    /// backwards).
    float ForwardSpeed() const;
    /// The car's heading on the ground plane (unit length, y = 0).
    Vector3 Heading() const;

    /// The automatic driver on this object while it is enabled, or nullptr.
    AutomaticDriver* Driver() const { return driver_; }

    /// One fixed step of the drive model: turns the inputs into the body's velocity. Run by the
    /// vehicle layer (VehicleWorld), `deltaTime` in seconds.
    void Drive(float deltaTime);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AutomaticDriver;
    friend class VehicleWorld;
    // Only called while the car drives, when the body exists.
    Rigidbody& Body() const { return *body_.Get(); }

    bool canControl_ = true;
    bool engineRunning_ = true;
    float steer_ = 0.0f;
    float throttle_ = 0.0f;
    float brake_ = 0.0f;
    float handbrake_ = 0.0f;
    DriveSettings settings_;
    Ref<Rigidbody> body_;                // the object's body, found when enabled
    AutomaticDriver* driver_ = nullptr;  // set by the driver while it is enabled
    std::size_t slot_ = 0;               // place in the vehicle layer's list while enabled
    bool registered_ = false;
};

}  // namespace engine
