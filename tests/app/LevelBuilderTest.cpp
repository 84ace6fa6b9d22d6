// The level templates as the gameplay finds them: the scenery in drawing order, each car with
// its engine parts parked on its own circuit and layer, the hooks for the gameplay components,
// and the copy the level spawner makes keeping all of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/Levels/GameLevels.h"
#include "app/Levels/LevelBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/StripRenderer.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointCircuit.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AutomaticDriver;
using engine::SceneObject;

// Stands for a gameplay component the game adds through the hooks.
class Decoration final : public engine::Component {};

// Checks the design data alone, without a World. The other tests here rely on it: the hook test,
// for one, takes the design at index 2.
TEST(LevelList, AtLeastSixLevelsOfOneToFourCarsStartingWithALoneCar) {
    const std::vector<app::LevelDesign>& levels = app::GameLevels();
    ASSERT_GE(levels.size(), 6u);
    EXPECT_EQ(levels.front().cars.size(), 1u);
    EXPECT_EQ(levels.back().cars.size(), 4u);
    std::set<std::string> names;
    for (const app::LevelDesign& level : levels) {
        // insert reports false in second when the name is already in the set, so a repeated name
        // fails here and is printed.
        EXPECT_TRUE(names.insert(level.name).second) << level.name;
        EXPECT_GE(level.cars.size(), 1u) << level.name;
        EXPECT_LE(level.cars.size(), 4u) << level.name;
        for (const app::CarDesign& car : level.cars) {
            EXPECT_TRUE(car.laps == 1 || car.laps == 2) << level.name;
            EXPECT_GE(car.cornerRadius, 6.0f) << level.name;
        }
    }
}

// Builds the designs one after another into a single World and compares each template with the
// design it came from. Null checks are ASSERTs because the lines after them dereference the
// pointer; the plain property checks are EXPECTs, so one run can report several wrong properties
// of a car.
TEST(LevelBuilder, EveryCarIsAParkedDrivableCarOnItsOwnLayerAndCircuit) {
    testing_support::TestWorld t;
    for (const app::LevelDesign& level : app::GameLevels()) {
        SceneObject& root = app::BuildLevelTemplate(t.world, level);
        EXPECT_TRUE(root.IsTemplate());
        EXPECT_EQ(root.Name(), level.name);
        const std::vector<AutomaticDriver*> drivers =
            root.GetComponentsInChildren<AutomaticDriver>(true);
        // Has to stop the test on a mismatch: the loop below uses i for both drivers and
        // level.cars, and so also requires the drivers to come back in the design's car order.
        ASSERT_EQ(drivers.size(), level.cars.size()) << level.name;
        // Made anew for each level, so a colour may come back in another level but not twice in
        // the same one.
        std::set<std::tuple<float, float, float>> colours;
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            SceneObject& car = drivers[i]->GetSceneObject();
            const std::string where = level.name + " " + car.Name();
            EXPECT_EQ(car.GetTransform().Parent(), &root.GetTransform()) << where;
            EXPECT_EQ(car.Layer(), app::kCarLayer) << where;
            const auto* body = car.GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr) << where;
            EXPECT_FALSE(body->IsKinematic()) << where;
            EXPECT_NE(car.GetComponent<engine::BoxCollider>(), nullptr) << where;
            const auto* vehicle = car.GetComponent<engine::VehicleController>();
            ASSERT_NE(vehicle, nullptr) << where;
            EXPECT_FALSE(vehicle->EngineRunning()) << where;
            // Engine and control are both off in a fresh template; a car is started by switching
            // on the two flags, as PlayLevel does for a tap.
            EXPECT_FALSE(vehicle->CanControl()) << where;
            EXPECT_TRUE(drivers[i]->StopAfterLaps()) << where;
            EXPECT_EQ(drivers[i]->LapLimit(), level.cars[i].laps) << where;
            EXPECT_FALSE(drivers[i]->isFinished) << where;
            // The circuit is the level's own, its waypoints its children.
            const engine::WaypointCircuit* circuit = drivers[i]->Circuit();
            ASSERT_NE(circuit, nullptr) << where;
            EXPECT_TRUE(circuit->GetTransform().IsChildOf(root.GetTransform())) << where;
            ASSERT_GE(circuit->Waypoints().size(), 4u) << where;
            for (const auto& waypoint : circuit->Waypoints()) {
                ASSERT_TRUE(waypoint) << where;
                EXPECT_EQ(waypoint->Parent(), &circuit->GetTransform()) << where;
            }
            const auto* paint = car.GetComponent<engine::BoxRenderer>();
            ASSERT_NE(paint, nullptr) << where;
            const engine::Color c = paint->GetColor();
            // The tuple compares the three channels exactly and leaves out alpha. Two cars painted
            // (1, 0, 0) would fail at the second insert, while a tiny difference in one channel
            // still counts as another colour.
            EXPECT_TRUE(colours.insert({c.r, c.g, c.b}).second) << where << " shares a colour";
        }
    }
}

// Collects the sorting orders of each kind of renderer into sets, then compares the kinds. The
// sets drop duplicates, so a set of size one means that all renderers of that kind share one
// order.
TEST(LevelBuilder, GroundThenRoadEdgesThenRoadsThenCarsInDrawingOrder) {
    testing_support::TestWorld t;
    for (const app::LevelDesign& level : app::GameLevels()) {
        SceneObject& root = app::BuildLevelTemplate(t.world, level);
        const auto* ground = root.GetComponentInChildren<engine::QuadRenderer>(true);
        ASSERT_NE(ground, nullptr);
        std::set<int32_t> edges, roads;
        // Width tells the two kinds of strip apart: above 5 units it is a road edge, otherwise a
        // road. A change of road widths across that limit would put strips in the wrong set.
        for (const auto* strip : root.GetComponentsInChildren<engine::StripRenderer>(true)) {
            EXPECT_TRUE(strip->Closed());
            (strip->Width() > 5.0f ? edges : roads).insert(strip->SortingOrder());
        }
        // One road per loop: two cars sharing a loop share its road.
        EXPECT_EQ(edges.empty(), false);
        // Each loop brings a pair of strips, its edge and its road, so the total is even: two
        // loops give four strips.
        EXPECT_EQ(root.GetComponentsInChildren<engine::StripRenderer>(true).size() % 2, 0u);
        std::set<int32_t> cars;
        for (const auto* box : root.GetComponentsInChildren<engine::BoxRenderer>(true)) {
            cars.insert(box->SortingOrder());
        }
        // These must hold before the comparisons below, which dereference begin() of each set and
        // speak for the whole kind only when it has a single order.
        ASSERT_EQ(edges.size(), 1u);
        ASSERT_EQ(roads.size(), 1u);
        ASSERT_EQ(cars.size(), 1u);
        EXPECT_LT(ground->SortingOrder(), *edges.begin()) << level.name;
        EXPECT_LT(*edges.begin(), *roads.begin()) << level.name;
        EXPECT_LT(*roads.begin(), *cars.begin()) << level.name;
    }
}

// Records the hook calls as text lines, so that one comparison covers how often each hook ran, in
// which order and with which cars. The template is then instantiated to see that components added
// by the hooks are carried over.
TEST(LevelBuilder, HooksDecorateEachCarThenTheLevelAndTheCopiesKeepTheDecorations) {
    testing_support::TestWorld t;
    std::vector<std::string> calls;
    app::LevelDecorators decorators;
    decorators.car = [&](SceneObject& car) {
        calls.push_back("car " + car.Name());
        // The car is complete when the hook runs.
        EXPECT_NE(car.GetComponent<AutomaticDriver>(), nullptr);
        car.AddComponent<Decoration>();
    };
    decorators.level = [&](SceneObject& level, const std::vector<AutomaticDriver*>& cars) {
        std::string line = "level " + level.Name() + ":";
        for (const AutomaticDriver* car : cars) line += " " + car->GetSceneObject().Name();
        calls.push_back(line);
        level.AddComponent<Decoration>();
    };
    const app::LevelDesign& level = app::GameLevels()[2];  // three cars
    // Guards the fixed expectations below, which spell out three car names; a reordered level list
    // fails here with a clear cause.
    ASSERT_EQ(level.cars.size(), 3u);
    SceneObject& original = app::BuildLevelTemplate(t.world, level, decorators);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(calls, (std::vector<std::string>{"car Car 1", "car Car 2", "car Car 3",
                                               "level " + level.name + ": Car 1 Car 2 Car 3"}));

    SceneObject& copy = t.world.Instantiate(original);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_NE(copy.GetComponent<Decoration>(), nullptr);
    const std::vector<AutomaticDriver*> drivers = copy.GetComponentsInChildren<AutomaticDriver>();
    ASSERT_EQ(drivers.size(), 3u);
    for (const AutomaticDriver* driver : drivers) {
        EXPECT_NE(driver->GetSceneObject().GetComponent<Decoration>(), nullptr);
        // The copy drives its own circuit, not the template's.
        ASSERT_NE(driver->Circuit(), nullptr);
        // A copied driver that still pointed at the template's circuit would pass the null check
        // above but fail here, since that circuit is not under the copy's root.
        EXPECT_TRUE(driver->Circuit()->GetTransform().IsChildOf(copy.GetTransform()));
    }
}

TEST(LevelBuilder, TheGameBuildsEveryLevelInPlayingOrder) {
    testing_support::TestWorld t;
    const std::vector<SceneObject*> templates = app::BuildLevelTemplates(t.world);
    // Equal sizes make it valid to use i for both lists in the loop, where matching names prove
    // the order.
    ASSERT_EQ(templates.size(), app::GameLevels().size());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        EXPECT_EQ(templates[i]->Name(), app::GameLevels()[i].name);
        EXPECT_TRUE(templates[i]->IsTemplate());
    }
    EXPECT_TRUE(t.world.RootObjects().empty());  // nothing runs until a level is spawned
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
