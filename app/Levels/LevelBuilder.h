#pragma once

#include <cstdint>
#include <vector>

#include "app/Levels/LevelDecorators.h"
#include "app/Levels/LevelDesign.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace app {

/// The layer of every car, and of nothing else: the gameplay casts the ray of a touch against
/// the car's own layer, so a touch finds cars only (the ground and the roads have no colliders
/// at all).
inline constexpr int32_t kCarLayer = 8;

/// Builds one level as a template of `world` (never run; the level spawner copies it). The
/// root, named after the design, holds in order: the ground, then for each car its road (a
/// light edge strip under a dark surface strip; a car on the same loop as an earlier one shares
/// that car's road), its circuit (a WaypointCircuit with its waypoints as children) and the car
/// itself, parked on its road. Drawing order: ground, road edges, road surfaces, cars. Each car
/// is a direct child of the root, on kCarLayer, with a dynamic Rigidbody, a BoxCollider, a
/// VehicleController with the engine and can-control off (a touch switches the engine on, then
/// can-control), an AutomaticDriver on its circuit that stops after the design's laps, and a
/// body in a bright colour of its own with a dark cabin behind its middle. The decorators run
/// as LevelDecorators describes.
engine::SceneObject& BuildLevelTemplate(engine::World& world, const LevelDesign& design,
                                        const LevelDecorators& decorators = {});

/// Builds every level of GameLevels(), in playing order; see BuildLevelTemplate.
std::vector<engine::SceneObject*> BuildLevelTemplates(engine::World& world,
                                                      const LevelDecorators& decorators = {});

}  // namespace app
