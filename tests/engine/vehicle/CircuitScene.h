#pragma once

// Builds the scenes of the vehicle tests: a closed circuit of waypoints and cars on it.

#include <cmath>
#include <string>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/WaypointCircuit.h"

namespace testing_support {

/// Where waypoint `index` of a regular circuit of `count` waypoints stands: on a circle of
/// `radius` around `centre`, clockwise seen from above, the first one straight ahead (+z).
inline engine::Vector3 WaypointPosition(engine::Vector3 centre, float radius, int index,
                                        int count) {
    const float angle = static_cast<float>(index) * 2.0f * 3.14159265f / static_cast<float>(count);
    return centre + engine::Vector3{radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
}

/// A circuit object under `parent` (or a root) with `count` waypoint children in order.
inline engine::WaypointCircuit& MakeCircuit(engine::World& world, engine::Transform* parent,
                                            engine::Vector3 centre, float radius, int count = 8) {
    engine::SceneObject& object = world.CreateSceneObject("circuit", parent);
    engine::WaypointCircuit& circuit = object.AddComponent<engine::WaypointCircuit>();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& waypoint =
            world.CreateSceneObject("waypoint" + std::to_string(i), &object.GetTransform());
        waypoint.GetTransform().SetPosition(WaypointPosition(centre, radius, i, count));
        circuit.AddWaypoint(waypoint.GetTransform());
    }
    return circuit;
}

/// A car 2 units wide and 4 long at `position`, heading toward `facing`, driven around
/// `circuit`.
inline engine::AutomaticDriver& MakeCar(engine::World& world, const std::string& name,
                                        engine::Transform* parent, engine::WaypointCircuit& circuit,
                                        engine::Vector3 position, engine::Vector3 facing) {
    engine::SceneObject& object = world.CreateSceneObject(name, parent);
    object.GetTransform().SetPosition(position);
    const engine::Vector3 way = facing - position;
    object.GetTransform().SetLocalEulerAngles(
        {0.0f, std::atan2(way.x, way.z) * engine::Quaternion::kRadToDeg, 0.0f});
    object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 1.0f, 4.0f});
    engine::AutomaticDriver& driver = object.AddComponent<engine::AutomaticDriver>();
    driver.SetCircuit(&circuit);
    return driver;
}

}  // namespace testing_support
