#pragma once

namespace engine {

/// Code that runs inside each fixed physics step, before the physics engine moves the bodies:
/// the vehicle layer turns its inputs into body velocities here. Registered with
/// PhysicsWorld::AddFixedStepListener; listeners run in the order they were added.
class FixedStepListener {
public:
    virtual ~FixedStepListener() = default;
    /// Runs once per fixed step; `deltaTime` is the step's length in seconds.
    virtual void OnFixedStep(float deltaTime) = 0;
};

}  // namespace engine
