#include "engine/vehicle/VehicleWorld.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"

namespace engine {

VehicleWorld::VehicleWorld(World& world)
    : WorldModule(world), physics_(world.GetModule<PhysicsWorld>()) {
    physics_.AddFixedStepListener(*this);
}

// The physics module was made first, so it is destroyed after this one.
VehicleWorld::~VehicleWorld() { physics_.RemoveFixedStepListener(*this); }

void VehicleWorld::Add(VehicleController& car) {
    car.slot_ = cars_.size();
    car.registered_ = true;
    cars_.push_back(&car);
    ++count_;
}

void VehicleWorld::Remove(VehicleController& car) {
    // Only the slot is emptied, so a step in progress keeps its places; the list is compacted
    // before the next step.
    cars_[car.slot_] = nullptr;
    car.registered_ = false;
    hasGaps_ = true;
    --count_;
}

void VehicleWorld::OnFixedStep(float deltaTime) {
    if (hasGaps_) {
        std::erase(cars_, nullptr);
        for (std::size_t i = 0; i < cars_.size(); ++i) cars_[i]->slot_ = i;
        hasGaps_ = false;
    }
    const std::size_t count = cars_.size();
    for (std::size_t i = 0; i < count; ++i) {
        VehicleController* car = cars_[i];
        if (car == nullptr) continue;
        // A driver is known to its car only while it is enabled.
        if (AutomaticDriver* driver = car->Driver()) {
            driver->Drive(deltaTime);
            // An onFinish subscriber may have disabled or destroyed this car.
            if (cars_[i] != car) continue;
        }
        car->Drive(deltaTime);
    }
}

}  // namespace engine
