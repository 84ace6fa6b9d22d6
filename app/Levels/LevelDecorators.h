#pragma once

#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/vehicle/AutomaticDriver.h"

namespace app {

/// Where the game's own components join the level templates as they are built: the content
/// lays out the scenery and the cars with the engine's parts, and whoever builds the game adds
/// the gameplay (the car's touch and crash handling, the level's outcome) through these. Either
/// may be empty.
struct LevelDecorators {
    /// Called once for each car of a template, in car order, once the car carries its body,
    /// collider, car controller (engine off, can-control off), automatic driver and renderers.
    std::function<void(engine::SceneObject& car)> car;
    /// Called once for each template's root, after all its cars, with the cars' automatic
    /// drivers in car order (the cars that must finish for the level to be done).
    std::function<void(engine::SceneObject& level,
                       const std::vector<engine::AutomaticDriver*>& cars)>
        level;
};

}  // namespace app
