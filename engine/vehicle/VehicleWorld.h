#pragma once

#include <vector>

#include "engine/WorldModule.h"
#include "engine/physics/FixedStepListener.h"

namespace engine {

class PhysicsWorld;
class VehicleController;

/// The vehicle layer of one World: inside every fixed physics step, before the physics
/// engine's step, each enabled car in turn (in the order they were enabled) lets its automatic
/// driver set its inputs, then drives its body. Made on first use by the first car enabled;
/// cars register themselves while enabled. A car enabled during the step first drives in the
/// next one; a car disabled or destroyed during the step (by an onFinish subscriber, say) is
/// skipped from then on. Main thread only.
class VehicleWorld final : public WorldModule, private FixedStepListener {
public:
    explicit VehicleWorld(World& world);
    ~VehicleWorld() override;

    /// Number of cars registered.
    std::size_t Count() const { return count_; }

private:
    friend class VehicleController;
    void Add(VehicleController& car);
    void Remove(VehicleController& car);
    void OnFixedStep(float deltaTime) override;

    PhysicsWorld& physics_;
    std::vector<VehicleController*> cars_;  // registration order; nullptr where one left
    std::size_t count_ = 0;
    bool hasGaps_ = false;
};

}  // namespace engine
