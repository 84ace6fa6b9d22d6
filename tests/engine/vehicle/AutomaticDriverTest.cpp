// The automatic driver on a circuit of eight waypoints: laps, the finish rule and its order,
// the can-control flag with the handbrake, and control given back.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/vehicle/CircuitScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AutomaticDriver;
using engine::Vector3;
using engine::VehicleController;
using testing_support::WaypointPosition;

constexpr float kRadius = 20.0f;
// Eight sides of 2 R sin(22.5 degrees).
const float kLapLength = 16.0f * kRadius * std::sin(3.14159265f / 8.0f);

// What the finish rule had done when onFinish was raised.
struct FinishRecorder {
    AutomaticDriver* driver = nullptr;
    int raises = 0;
    std::string seen;
    bool throws = false;
    void Finished() {
        ++raises;
        const VehicleController& car = *driver->GetSceneObject().GetComponent<VehicleController>();
        seen = "finished " + std::string(driver->isFinished ? "true" : "false") + ", engine " +
               (car.EngineRunning() ? "on" : "off") + ", inputs " +
               std::to_string(car.SteerInput() + car.ThrottleInput() + car.BrakeInput() +
                              car.HandbrakeInput()) +
               ", laps " + std::to_string(driver->LapsCompleted());
        if (throws) throw std::runtime_error("listener failed");
    }
};

class AutomaticDriverTest : public ::testing::Test {
protected:
    AutomaticDriverTest()
        : circuit(testing_support::MakeCircuit(t.world, nullptr, {}, kRadius)),
          driver(testing_support::MakeCar(t.world, "car", nullptr, circuit,
                                          WaypointPosition({}, kRadius, 0, 8),
                                          WaypointPosition({}, kRadius, 1, 8))),
          car(*driver.GetSceneObject().GetComponent<VehicleController>()) {
        recorder.driver = &driver;
        driver.onFinish.Subscribe(engine::Delegate<>::Bind<&FinishRecorder::Finished>(&recorder));
    }

    // Runs `seconds` of frames, calling `each` after every frame.
    template <class F>
    void Run(double seconds, F each) {
        const double end = t.world.GetClock().Time() + seconds - 1e-9;
        while (t.world.GetClock().Time() < end) {
            t.Frames(1);
            each();
        }
    }
    float Speed() const { return car.ForwardSpeed(); }
    Vector3 Position() const { return driver.GetTransform().Position(); }

    testing_support::TestWorld t;
    engine::WaypointCircuit& circuit;
    AutomaticDriver& driver;
    VehicleController& car;
    FinishRecorder recorder;
};

TEST_F(AutomaticDriverTest, LapsTheCircuitSmoothlyAtASteadySpeed) {
    const float cruise = driver.Settings().cruiseSpeed;
    std::vector<double> lapTimes;
    float slowest = 1e9f, fastest = 0.0f, nearest = 1e9f, farthest = 0.0f, hardestTurn = 0.0f;
    Run(60.0, [&] {
        if (driver.LapsCompleted() > static_cast<int>(lapTimes.size())) {
            lapTimes.push_back(t.world.GetClock().Time());
        }
        if (t.world.GetClock().Time() < 3.0) return;  // getting up to speed
        slowest = std::min(slowest, Speed());
        fastest = std::max(fastest, Speed());
        const float fromCentre = Vector3{Position().x, 0, Position().z}.Magnitude();
        nearest = std::min(nearest, fromCentre);
        farthest = std::max(farthest, fromCentre);
        const auto& body = *driver.GetSceneObject().GetComponent<engine::Rigidbody>();
        hardestTurn = std::max(hardestTurn, std::fabs(body.AngularVelocity().y));
    });
    // Close to the cruise speed all the way round, corners included.
    EXPECT_GT(slowest, cruise - 1.0f);
    EXPECT_LT(fastest, cruise + 0.1f);
    // On the circuit's line: the sides run from 18.5 units from the centre (their middles) to
    // 20 (the waypoints).
    EXPECT_GT(nearest, 17.0f);
    EXPECT_LT(farthest, 21.0f);
    // Corners are rounded, begun before the waypoint: the car never turns at much more than
    // half its full rate of 120 degrees a second.
    EXPECT_LT(hardestTurn, 90.0f * engine::Quaternion::kDegToRad);
    // A lap of about the circuit's length at that speed, every lap alike.
    ASSERT_GE(lapTimes.size(), 4u);
    const double lap = lapTimes[2] - lapTimes[1];
    EXPECT_NEAR(lap, kLapLength / cruise, 0.1 * kLapLength / cruise);
    EXPECT_NEAR(lapTimes[3] - lapTimes[2], lap, 0.05);
    // Never stopped, so never finished.
    EXPECT_EQ(recorder.raises, 0);
    EXPECT_FALSE(driver.isFinished);
}

TEST_F(AutomaticDriverTest, FinishRuleStopsTheCarAfterItsLapsAndRaisesOnce) {
    driver.SetStopAfterLaps(true);
    driver.SetLapLimit(2);
    Run(40.0, [] {});
    EXPECT_EQ(driver.LapsCompleted(), 2);
    ASSERT_EQ(recorder.raises, 1);
    // At the raise the inputs were already 0; isFinished and the engine came after.
    EXPECT_EQ(recorder.seen, "finished false, engine on, inputs 0.000000, laps 2");
    EXPECT_TRUE(driver.isFinished);
    EXPECT_FALSE(car.EngineRunning());
    EXPECT_EQ(Speed(), 0.0f);  // rolled to a stop

    // Switched on again (a touch): the next step switches the engine off, with no new report.
    car.SetEngineRunning(true);
    car.SetThrottleInput(1.0f);
    t.Frames(2);
    EXPECT_FALSE(car.EngineRunning());
    EXPECT_EQ(car.ThrottleInput(), 0.0f);
    t.Seconds(5);
    EXPECT_EQ(recorder.raises, 1);
    EXPECT_EQ(Speed(), 0.0f);
}

TEST_F(AutomaticDriverTest, FailingFinishListenerIsReportedAndTheCarStillFinishesOnce) {
    recorder.throws = true;
    driver.SetStopAfterLaps(true);
    driver.SetLapLimit(1);
    t.Seconds(20);
    EXPECT_EQ(recorder.raises, 1);
    EXPECT_TRUE(driver.isFinished);
    EXPECT_FALSE(car.EngineRunning());
    EXPECT_EQ(t.Errors(),
              std::vector<std::string>{"Exception in onFinish of 'car': listener failed"});
}

TEST_F(AutomaticDriverTest, WithControlOffTheDriverIsIdleAndTheHandbrakeStillBrakes) {
    t.Seconds(5);
    ASSERT_GT(Speed(), 9.0f);
    const int target = driver.TargetWaypoint();
    // What a crash does to a car.
    car.SetCanControl(false);
    car.SetHandbrakeInput(1.0f);
    const Vector3 stoppedFrom = Position();
    // From 10 units a second, full handbrake and rolling resistance stop the car in about
    // 0.42 s.
    t.Seconds(0.5);
    EXPECT_EQ(Speed(), 0.0f);
    EXPECT_LT(Vector3::Distance(Position(), stoppedFrom), 3.0f);
    const Vector3 stoppedAt = Position();
    t.Seconds(5);
    EXPECT_EQ(Position(), stoppedAt);
    // The driver set nothing: the handbrake is as the crash left it, nothing was counted.
    EXPECT_EQ(car.HandbrakeInput(), 1.0f);
    EXPECT_EQ(driver.TargetWaypoint(), target);
}

TEST_F(AutomaticDriverTest, WithoutControlOrEngineDrivingInputsCountForNothing) {
    struct Case {
        const char* name;
        bool canControl;
        bool engine;
    };
    for (const Case c : {Case{"control off", false, true}, Case{"engine off", true, false}}) {
        driver.SetEnabled(false);  // inputs by hand
        car.SetCanControl(c.canControl);
        car.SetEngineRunning(c.engine);
        car.SetThrottleInput(1.0f);
        car.SetSteerInput(1.0f);
        const Vector3 from = Position();
        t.Seconds(2);
        EXPECT_EQ(Position(), from) << c.name;
    }
}

TEST_F(AutomaticDriverTest, ControlGivenBackDrivesOnAndLapsGoOnCounting) {
    t.Seconds(7);
    car.SetCanControl(false);
    car.SetHandbrakeInput(1.0f);
    t.Seconds(2);
    ASSERT_EQ(Speed(), 0.0f);
    const int lapsBefore = driver.LapsCompleted();
    EXPECT_EQ(lapsBefore, 0);

    // A touch: engine and control on; the handbrake is left as it was, and the driver lets
    // it off again.
    car.SetEngineRunning(true);
    car.SetCanControl(true);
    t.Seconds(3);
    EXPECT_EQ(car.HandbrakeInput(), 0.0f);
    EXPECT_GT(Speed(), 9.0f);
    t.Seconds(15);
    EXPECT_EQ(driver.LapsCompleted(), 1);
}

}  // namespace
