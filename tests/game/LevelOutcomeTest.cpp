// The cars and the gameplay level: a touch starts a car, a collision fails the level 1.0 s
// after that car's latest contact, the level is done 1.0 s after its last listed car finished;
// the delayed outcomes die with their component or level; the template's set-up errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/References/TransformReference.h"
#include "engine/Delegate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerInput.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "game/Gameplay/CarController.h"
#include "game/Gameplay/Level.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Levels/LevelsHandler.h"
#include "tests/engine/vehicle/CircuitScene.h"
#include "tests/game/GameplayScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using gameplay_test::CarController;
using gameplay_test::CarParts;
using gameplay_test::Raises;
using gameplay_test::SimpleEvent;
using GameplayLevel = trelk_project_base::trelk_game::Scripts::Gameplay::Level;
using Lines = std::vector<std::string>;

constexpr double kTolerance = 1e-6;
constexpr CarParts kWholeCar{true, true, true, true};

// Sits on a car and keeps the clock time of each of its contacts.
class ContactClock : public engine::Component {
public:
    std::vector<double> times;

protected:
    void OnCollisionEnter(const engine::Collision&) override {
        times.push_back(GetWorld().GetClock().Time());
    }
};

// The clock time of each finish report of a driver.
struct FinishClock {
    engine::World* world = nullptr;
    std::vector<double> times;
    void Hit() { times.push_back(world->GetClock().Time()); }
    void Listen(engine::AutomaticDriver& driver, engine::World& w) {
        world = &w;
        driver.onFinish.Subscribe(engine::Delegate<>::Bind<&FinishClock::Hit>(this));
    }
};

// A driver that finishes in the first physics step it may drive (a lap limit of 0), so the
// test chooses when a car finishes by when it starts it.
void FinishOnStart(engine::AutomaticDriver& driver) {
    driver.SetStopAfterLaps(true);
    driver.SetLapLimit(0);
}

class LevelOutcomeTest : public testing::Test {
protected:
    LevelOutcomeTest() {
        t.world.LoadAssets();
        gameplay_test::Listen(failed, failures, t.world);
        gameplay_test::Listen(done, completions, t.world);
    }

    // A parked car (can-control off, as a level template has it), with a driver by default.
    SceneObject& Car(const std::string& name, Vector3 position, CarParts parts = kWholeCar) {
        SceneObject& car = t.world.CreateSceneObject(name);
        car.SetActive(false);
        car.GetTransform().SetPosition(position);
        gameplay_test::AddCar(car, &input, &failed, parts);
        if (auto* vehicle = car.GetComponent<engine::VehicleController>()) {
            vehicle->SetCanControl(false);
        }
        car.AddComponent<ContactClock>();
        car.SetActive(true);
        return car;
    }
    static engine::AutomaticDriver& Driver(SceneObject& car) {
        return *car.GetComponent<engine::AutomaticDriver>();
    }
    static engine::VehicleController& Vehicle(SceneObject& car) {
        return *car.GetComponent<engine::VehicleController>();
    }
    static const std::vector<double>& Contacts(SceneObject& car) {
        return car.GetComponent<ContactClock>()->times;
    }
    // A gameplay level waiting for the given drivers (nullptr: an empty entry).
    GameplayLevel& Level(std::vector<engine::AutomaticDriver*> drivers) {
        SceneObject& root = t.world.CreateSceneObject("Level");
        root.SetActive(false);
        auto& level = root.AddComponent<GameplayLevel>();
        for (engine::AutomaticDriver* d : drivers) level._carControllers.emplace_back(d);
        level._levelDone_Event = &done;
        root.SetActive(true);
        return level;
    }
    // A static wall overlapping the front of the car by 0.1 units.
    SceneObject& WallInFrontOf(SceneObject& car) {
        SceneObject& wall = t.world.CreateSceneObject("Wall");
        wall.GetTransform().SetPosition(car.GetTransform().Position() + Vector3{0, 0, 2.4f});
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 1, 1});
        return wall;
    }
    double Now() const { return t.world.GetClock().Time(); }

    testing_support::TestWorld t;
    CustomInput& input = t.world.CreateAsset<CustomInput>("CustomInput");
    SimpleEvent& failed = t.world.CreateAsset<SimpleEvent>("LevelFailed");
    SimpleEvent& done = t.world.CreateAsset<SimpleEvent>("LevelDone");
    Raises failures;
    Raises completions;
};

TEST_F(LevelOutcomeTest, ATouchedCarDrives) {
    gameplay_test::MakeCamera(t.world, {0, 0, -10});
    gameplay_test::MakeInputArea(t.world, &input);
    engine::WaypointCircuit& circuit =
        testing_support::MakeCircuit(t.world, nullptr, {0, 0, 15}, 15.0f);
    SceneObject& car = Car("Car", {0, 0, 0});
    Driver(car).SetCircuit(&circuit);
    EXPECT_FALSE(Vehicle(car).EngineRunning()) << "a car is parked when it wakes";
    t.Seconds(0.5);
    EXPECT_EQ(car.GetTransform().Position().z, 0.0f) << "a parked car stays";

    const Vector3 screen =
        engine::Camera::Main(t.world)->WorldToScreenPoint(car.GetTransform().Position());
    gameplay_test::Finger(t).Tap({screen.x, screen.y});
    EXPECT_TRUE(Vehicle(car).EngineRunning());
    EXPECT_TRUE(Vehicle(car).CanControl());
    t.Seconds(1.0);
    EXPECT_GT((car.GetTransform().Position() - Vector3{0, 0, 0}).Magnitude(), 2.0f);
    EXPECT_EQ(failures.Count(), 0);
}

TEST_F(LevelOutcomeTest, ACarThatKeepsBouncingFailsTheLevelOnce1sAfterItsLatestContact) {
    SceneObject& car = Car("Car", {0, 0, 0});
    car.GetComponent<CarController>()->StartDriving();
    auto& wall = *WallInFrontOf(car).GetComponent<engine::BoxCollider>();
    // A new contact every 0.5 s for 3 s: the wall goes, and comes back touching the car.
    for (int bounce = 0; bounce < 6; ++bounce) {
        t.Seconds(0.25);
        wall.SetEnabled(false);
        t.Seconds(0.25);
        wall.GetTransform().SetPosition(car.GetTransform().Position() + Vector3{0, 0, 2.4f});
        wall.SetEnabled(true);
    }
    t.Frames(2);
    EXPECT_FALSE(Vehicle(car).CanControl());
    EXPECT_EQ(Vehicle(car).HandbrakeInput(), 1.0f);
    ASSERT_EQ(Contacts(car).size(), 7u);
    EXPECT_EQ(failures.Count(), 0);

    // Touching the crashed car lets it drive again but does not cancel its failure.
    car.GetComponent<CarController>()->StartDriving();
    EXPECT_TRUE(Vehicle(car).CanControl());
    t.Seconds(1.5);
    ASSERT_EQ(failures.Count(), 1);
    EXPECT_NEAR(failures.times[0], Contacts(car).back() + 1.0, kTolerance);
}

TEST_F(LevelOutcomeTest, ADrivingCarHittingAParkedOneFailsTheLevelOnceForEach) {
    SceneObject& parked = Car("Parked", {0, 0, 10});
    SceneObject& driving = Car("Driving", {0, 0, 0}, {true, false, true, true});
    driving.GetComponent<CarController>()->StartDriving();
    // No circuit: the driver gives no input, so the test drives the car straight ahead.
    Vehicle(driving).SetThrottleInput(1.0f);
    t.Seconds(4.0);
    ASSERT_FALSE(Contacts(parked).empty());
    ASSERT_FALSE(Contacts(driving).empty());
    for (SceneObject* car : {&parked, &driving}) {
        EXPECT_FALSE(Vehicle(*car).CanControl()) << car->Name();
        EXPECT_EQ(Vehicle(*car).HandbrakeInput(), 1.0f) << car->Name();
    }
    t.Seconds(1.5);
    std::vector<double> expected{Contacts(parked).back() + 1.0, Contacts(driving).back() + 1.0};
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(failures.Count(), 2);
    EXPECT_NEAR(failures.times[0], expected[0], kTolerance);
    EXPECT_NEAR(failures.times[1], expected[1], kTolerance);
}

TEST_F(LevelOutcomeTest, TwoCarsAreDone1sAfterTheSecondFinish) {
    SceneObject& first = Car("First", {-10, 0, 0});
    SceneObject& second = Car("Second", {10, 0, 0});
    FinishOnStart(Driver(first));
    FinishOnStart(Driver(second));
    FinishClock firstFinish;
    FinishClock secondFinish;
    firstFinish.Listen(Driver(first), t.world);
    secondFinish.Listen(Driver(second), t.world);
    Level({&Driver(first), &Driver(second)});

    first.GetComponent<CarController>()->StartDriving();
    t.Seconds(0.5);
    ASSERT_EQ(firstFinish.times.size(), 1u);
    // A finished car touched again: the driver switches it off again and reports nothing more.
    first.GetComponent<CarController>()->StartDriving();
    t.Seconds(1.5);
    EXPECT_FALSE(Vehicle(first).EngineRunning());
    EXPECT_EQ(firstFinish.times.size(), 1u);
    EXPECT_EQ(completions.Count(), 0) << "one car of two finished";

    second.GetComponent<CarController>()->StartDriving();
    t.Seconds(0.5);
    ASSERT_EQ(secondFinish.times.size(), 1u);
    t.Seconds(2.0);
    ASSERT_EQ(completions.Count(), 1);
    EXPECT_NEAR(completions.times[0], secondFinish.times[0] + 1.0, kTolerance);
    EXPECT_EQ(failures.Count(), 0);
}

TEST_F(LevelOutcomeTest, DestroyingTheComponentAloneCancelsItsPendingOutcome) {
    SceneObject& crashed = Car("Crashed", {0, 0, 0});
    WallInFrontOf(crashed);
    SceneObject& finished = Car("Finished", {20, 0, 0});
    FinishOnStart(Driver(finished));
    GameplayLevel& level = Level({&Driver(finished)});
    finished.GetComponent<CarController>()->StartDriving();
    t.Seconds(0.5);
    ASSERT_FALSE(Contacts(crashed).empty());
    ASSERT_TRUE(Driver(finished).isFinished);

    t.world.DestroyImmediate(*crashed.GetComponent<CarController>());
    t.world.DestroyImmediate(level);
    t.Seconds(2.0);
    EXPECT_EQ(failures.Count(), 0);
    EXPECT_EQ(completions.Count(), 0);
}

// A level cycle of one level, so the test can respawn it as the restart button does.
struct RespawnCase {
    const char* name;
    // Whether the level's car crashes (into a wall of the level) or finishes at once.
    bool crashes;
};

class RespawnTest : public LevelOutcomeTest, public testing::WithParamInterface<RespawnCase> {};

TEST_P(RespawnTest, CancelsTheOldLevelsPendingOutcome) {
    const bool crashes = GetParam().crashes;
    SceneObject& level = t.world.CreateTemplate("Level");
    SceneObject& car = t.world.CreateTemplate("Car", &level.GetTransform());
    gameplay_test::AddCar(car, &input, &failed, kWholeCar);
    auto& driver = Driver(car);
    auto& gameplay = level.AddComponent<GameplayLevel>();
    gameplay._carControllers.emplace_back(&driver);
    gameplay._levelDone_Event = &done;
    if (crashes) {
        SceneObject& wall = t.world.CreateTemplate("Wall", &level.GetTransform());
        wall.GetTransform().SetPosition({0, 0, 2.4f});
        wall.AddComponent<engine::BoxCollider>().SetSize({4, 1, 1});
    } else {
        FinishOnStart(driver);  // can-control is on in this template: it finishes at once
    }
    auto& handler = t.world.CreateAsset<Trelk::LevelsHandler>("Levels");
    handler.levels.push_back(Trelk::Level{&level});
    handler._debugLevel = 0;
    auto& spawner = t.world.CreateAsset<Trelk::LevelSpawner>("LevelSpawner");
    spawner._levelsHandler = &handler;
    spawner._levelStarted_Event = &t.world.CreateAsset<SimpleEvent>("LevelStarted");
    spawner._currentLevelTransform = &t.world.CreateAsset<TransformReference>("CurrentLevel");
    t.world.LoadAssets();
    Raises& outcome = crashes ? failures : completions;

    spawner.SpawnCurrentLevel();
    t.Seconds(0.2);
    const double firstOutcomeDue = Now() + 0.8;  // the contact or finish came in 0.2 s
    spawner.SpawnCurrentLevel();
    const double respawned = Now();
    t.Seconds(firstOutcomeDue - Now() + 0.1);
    EXPECT_EQ(outcome.Count(), 0) << "the old level's outcome was cancelled";
    t.Seconds(respawned + 1.5 - Now());
    EXPECT_EQ(outcome.Count(), 1) << "the new level's own outcome still comes";
    EXPECT_EQ(failures.Count() + completions.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RespawnTest,
                         testing::Values(RespawnCase{"AfterACollision", true},
                                         RespawnCase{"AfterTheLastFinish", false}),
                         testing_support::CaseName{});

TEST_F(LevelOutcomeTest, ACarMissingAPartReportsItOnceAndDoesWithoutIt) {
    SceneObject& untouchable = Car("Untouchable", {0, 0, 0}, {true, false, false, true});
    SceneObject& noVehicle = Car("NoVehicle", {20, 0, 0}, {false, false, true, true});
    EXPECT_EQ(t.Errors(),
              (Lines{": CarController on 'Untouchable' has no RaycastEvents; it cannot be touched",
                     ": CarController on 'NoVehicle' has no vehicle; it can be neither started "
                     "nor stopped"}));
    untouchable.SetActive(false);
    untouchable.SetActive(true);
    noVehicle.GetComponent<CarController>()->StartDriving();
    EXPECT_EQ(t.Errors().size(), 2u) << "reported once, when the car woke";

    // The car without a vehicle still fails the level when it collides.
    WallInFrontOf(noVehicle);
    t.Seconds(1.5);
    EXPECT_EQ(failures.Count(), 1);
}

TEST_F(LevelOutcomeTest, AnEmptyCarEntryIsReportedOnceAndNotWaitedFor) {
    SceneObject& first = Car("First", {-10, 0, 0});
    SceneObject& second = Car("Second", {10, 0, 0});
    FinishOnStart(Driver(first));
    FinishOnStart(Driver(second));
    GameplayLevel& level = Level({&Driver(first), nullptr, &Driver(second)});
    level.SetEnabled(false);
    level.SetEnabled(true);
    EXPECT_EQ(t.Errors(),
              (Lines{": Level 'Level': car entry 1 is empty; the level does not wait for it"}));

    first.GetComponent<CarController>()->StartDriving();
    second.GetComponent<CarController>()->StartDriving();
    t.Seconds(1.5);
    EXPECT_EQ(completions.Count(), 1);
}

TEST_F(LevelOutcomeTest, ALevelWithoutCarsIsReportedAndNeverDone) {
    for (const auto& drivers : {std::vector<engine::AutomaticDriver*>{},
                                std::vector<engine::AutomaticDriver*>{nullptr}}) {
        SCOPED_TRACE(drivers.size());
        t.log.Clear();
        Level(drivers);
        t.Seconds(1.5);
        EXPECT_EQ(completions.Count(), 0);
        EXPECT_EQ(t.Errors().back(), ": Level 'Level' lists no car; it is never done");
    }
}

}  // namespace
