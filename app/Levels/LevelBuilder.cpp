#include "app/Levels/LevelBuilder.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "app/Levels/CircuitPath.h"
#include "app/Levels/GameLevels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/StripRenderer.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointCircuit.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Drawing order, bottom first: everything on the ground before what stands on it, and every
// road edge before every road surface, so where two roads cross both surfaces run through.
enum SortingOrder : int32_t { kGroundOrder = 0, kRoadEdgeOrder = 1, kRoadOrder = 2, kCarOrder = 3 };

constexpr Color kGroundColor{0.36f, 0.64f, 0.31f, 1.0f};
constexpr Color kRoadColor{0.24f, 0.25f, 0.28f, 1.0f};
constexpr Color kRoadEdgeColor{0.86f, 0.86f, 0.82f, 1.0f};
constexpr Color kCabinColor{0.16f, 0.20f, 0.28f, 1.0f};
// Saturated and far apart, none of them green or grey: told from the ground, the roads and
// each other at a glance.
constexpr std::array<Color, 4> kCarColors{{
    {0.93f, 0.17f, 0.16f, 1.0f},  // red
    {1.00f, 0.80f, 0.10f, 1.0f},  // yellow
    {0.16f, 0.50f, 1.00f, 1.0f},  // blue
    {0.80f, 0.30f, 0.95f, 1.0f},  // purple
}};

// The ground reaches far past what the camera sees in either screen shape, so no background
// shows around it.
constexpr float kGroundSize = 400.0f;
constexpr float kRoadWidth = 4.6f;
constexpr float kRoadEdgeWidth = 5.4f;
// A car: 2 units wide, 1 high, 4 long, resting on the ground; the cabin sits behind the middle,
// so the longer bonnet shows which way the car faces.
constexpr Vector3 kCarSize{2.0f, 1.0f, 4.0f};
constexpr Vector3 kCabinSize{1.7f, 0.55f, 1.9f};
constexpr Vector3 kCabinOffset{0.0f, 0.75f, -0.45f};
// The cars pull away as briskly as the engine's default car (4 units per second squared once
// the rolling resistance is taken off) but stop within about 5 units once their engine is
// off, so a car that finishes comes to rest back on its parking place instead of rolling on
// into the roads ahead.
constexpr float kCarAcceleration = 14.0f;
constexpr float kCarRollingResistance = 10.0f;

Vector3 OnGround(Vector2 point, float height = 0.0f) { return {point.x, height, point.y}; }

void AddRoad(engine::World& world, engine::Transform& root, const std::string& name,
             const std::vector<Vector2>& line) {
    std::vector<engine::StripPoint> points;
    points.reserve(line.size());
    for (const Vector2 p : line) points.push_back({OnGround(p)});
    // The light edge first, then the dark surface over it, a little narrower.
    struct Band {
        const char* suffix;
        float width;
        Color color;
        int32_t order;
    };
    for (const Band& band : {Band{" Edge", kRoadEdgeWidth, kRoadEdgeColor, kRoadEdgeOrder},
                             Band{"", kRoadWidth, kRoadColor, kRoadOrder}}) {
        SceneObject& object = world.CreateTemplate(name + band.suffix, &root);
        auto& strip = object.AddComponent<engine::StripRenderer>();
        strip.SetPoints(points);
        strip.SetWidth(band.width);
        strip.SetClosed(true);
        strip.SetColor(band.color);
        strip.SetSortingOrder(band.order);
    }
}

engine::WaypointCircuit& AddCircuit(engine::World& world, engine::Transform& root,
                                    const std::string& name, const std::vector<Vector2>& line) {
    SceneObject& object = world.CreateTemplate(name, &root);
    auto& circuit = object.AddComponent<engine::WaypointCircuit>();
    for (std::size_t i = 0; i < line.size(); ++i) {
        SceneObject& waypoint =
            world.CreateTemplate("Waypoint " + std::to_string(i), &object.GetTransform());
        waypoint.GetTransform().SetLocalPosition(OnGround(line[i]));
        circuit.AddWaypoint(waypoint.GetTransform());
    }
    return circuit;
}

engine::AutomaticDriver& AddCar(engine::World& world, engine::Transform& root,
                                const std::string& name, const CarDesign& design,
                                const CircuitPath& path, engine::WaypointCircuit& circuit,
                                Color color) {
    SceneObject& car = world.CreateTemplate(name, &root);
    car.SetLayer(kCarLayer);
    engine::Transform& transform = car.GetTransform();
    transform.SetLocalPosition(OnGround(path.parkPosition, kCarSize.y * 0.5f));
    const float yaw =
        std::atan2(path.parkHeading.x, path.parkHeading.y) * engine::Quaternion::kRadToDeg;
    transform.SetLocalEulerAngles({0.0f, yaw, 0.0f});

    car.AddComponent<engine::Rigidbody>();
    car.AddComponent<engine::BoxCollider>().SetSize(kCarSize);
    auto& vehicle = car.AddComponent<engine::VehicleController>();
    // Parked: a touch switches the engine on, then lets it drive.
    vehicle.SetEngineRunning(false);
    vehicle.SetCanControl(false);
    vehicle.Settings().acceleration = kCarAcceleration;
    vehicle.Settings().rollingResistance = kCarRollingResistance;
    auto& driver = car.AddComponent<engine::AutomaticDriver>();
    driver.SetCircuit(&circuit);
    driver.SetStopAfterLaps(true);
    driver.SetLapLimit(design.laps);

    auto& body = car.AddComponent<engine::BoxRenderer>();
    body.SetSize(kCarSize);
    body.SetColor(color);
    body.SetSortingOrder(kCarOrder);
    SceneObject& cabin = world.CreateTemplate("Cabin", &transform);
    cabin.GetTransform().SetLocalPosition(kCabinOffset);
    auto& glass = cabin.AddComponent<engine::BoxRenderer>();
    glass.SetSize(kCabinSize);
    glass.SetColor(kCabinColor);
    glass.SetSortingOrder(kCarOrder);
    return driver;
}

// True when two cars lap the same loop (the same rounded polygon, driven either way and
// starting anywhere): their road is drawn once.
bool SameLoop(const CarDesign& a, const CarDesign& b) {
    const std::size_t n = a.corners.size();
    if (n != b.corners.size() || a.cornerRadius != b.cornerRadius) return false;
    for (std::size_t shift = 0; shift < n; ++shift) {
        bool forward = true;
        bool backward = true;
        for (std::size_t i = 0; i < n; ++i) {
            forward = forward && a.corners[i] == b.corners[(i + shift) % n];
            backward = backward && a.corners[i] == b.corners[(shift + n - i) % n];
        }
        if (forward || backward) return true;
    }
    return false;
}

}  // namespace

SceneObject& BuildLevelTemplate(engine::World& world, const LevelDesign& design,
                                const LevelDecorators& decorators) {
    SceneObject& level = world.CreateTemplate(design.name);
    engine::Transform& root = level.GetTransform();

    auto& ground = world.CreateTemplate("Ground", &root).AddComponent<engine::QuadRenderer>();
    ground.SetSize({kGroundSize, kGroundSize});
    ground.SetColor(kGroundColor);
    ground.SetSortingOrder(kGroundOrder);

    std::vector<engine::AutomaticDriver*> drivers;
    for (std::size_t i = 0; i < design.cars.size(); ++i) {
        const CarDesign& car = design.cars[i];
        const CircuitPath path = TraceCircuit(car);
        const std::string number = std::to_string(i + 1);
        bool roadBuilt = false;
        for (std::size_t j = 0; j < i; ++j) roadBuilt = roadBuilt || SameLoop(design.cars[j], car);
        if (!roadBuilt) AddRoad(world, root, "Road " + number, path.waypoints);
        engine::WaypointCircuit& circuit =
            AddCircuit(world, root, "Circuit " + number, path.waypoints);
        engine::AutomaticDriver& driver = AddCar(world, root, "Car " + number, car, path, circuit,
                                                 kCarColors[i % kCarColors.size()]);
        drivers.push_back(&driver);
        if (decorators.car) decorators.car(driver.GetSceneObject());
    }
    if (decorators.level) decorators.level(level, drivers);
    return level;
}

std::vector<SceneObject*> BuildLevelTemplates(engine::World& world,
                                              const LevelDecorators& decorators) {
    std::vector<SceneObject*> templates;
    for (const LevelDesign& design : GameLevels()) {
        templates.push_back(&BuildLevelTemplate(world, design, decorators));
    }
    return templates;
}

}  // namespace app
