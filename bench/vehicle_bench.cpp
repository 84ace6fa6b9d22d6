// Frame cost of N cars driving circuits: the fixed physics steps (the driver and the drive
// model of each car, Bullet's step, the transforms written back, the contact pass) and the rest
// of World::Step. Four cars share each circuit of eight waypoints, spread evenly round it; the
// circuits are laid out on a grid far enough apart that cars never meet. Goal: the cost per car at
// 1,000 cars within 1.5 times that at 10, and a 1,000-car frame under 2 ms on one core. Beside
// it, the cost of one touch ray (as each car's touch handler casts) among the same N cars.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "AllocationCounter.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/WaypointCircuit.h"

namespace {

using trelk::bench::AllocationCount;

constexpr float kRadius = 15.0f;
constexpr float kSpacing = 40.0f;  // between circuit centres

engine::Vector3 OnCircle(engine::Vector3 centre, int index) {
    const float angle = static_cast<float>(index) * 3.14159265f / 4.0f;
    return centre + engine::Vector3{kRadius * std::sin(angle), 0.0f, kRadius * std::cos(angle)};
}

constexpr int kCarsPerCircuit = 4;

// A circuit with up to four cars on it, spread evenly round it (at every other waypoint, each
// facing the next one), so that at one speed they never meet.
void AddCircuit(engine::World& world, engine::Vector3 centre, int cars) {
    engine::SceneObject& circuitObject = world.CreateSceneObject("circuit");
    auto& circuit = circuitObject.AddComponent<engine::WaypointCircuit>();
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& waypoint =
            world.CreateSceneObject("waypoint", &circuitObject.GetTransform());
        waypoint.GetTransform().SetPosition(OnCircle(centre, i));
        circuit.AddWaypoint(waypoint.GetTransform());
    }
    for (int i = 0; i < cars; ++i) {
        engine::SceneObject& car = world.CreateSceneObject("car");
        car.GetTransform().SetPosition(OnCircle(centre, 2 * i));
        car.GetTransform().SetLocalEulerAngles({0.0f, 67.5f + 90.0f * static_cast<float>(i), 0.0f});
        car.AddComponent<engine::BoxCollider>().SetSize({2.0f, 1.0f, 4.0f});
        car.AddComponent<engine::AutomaticDriver>().SetCircuit(&circuit);
    }
}

void Populate(engine::World& world, int cars) {
    const int circuits = (cars + kCarsPerCircuit - 1) / kCarsPerCircuit;
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(circuits))));
    for (int i = 0; i < circuits; ++i) {
        AddCircuit(world,
                   {static_cast<float>(i % perRow) * kSpacing, 0.0f,
                    static_cast<float>(i / perRow) * kSpacing},
                   std::min(kCarsPerCircuit, cars - i * kCarsPerCircuit));
    }
}

// `frameSeconds` 1/60: the game's frame, running a fixed step in five frames of six. 0.02:
// exactly one fixed step a frame.
void RunCars(benchmark::State& state, double frameSeconds) {
    engine::World world;
    const auto cars = static_cast<int>(state.range(0));
    Populate(world, cars);
    world.StepFrames(120, frameSeconds);  // up to speed, outside the timing

    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        world.Step(frameSeconds);
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Seconds per car and frame (shown with an SI prefix: "u" is microseconds).
    state.counters["per_car"] = benchmark::Counter(
        static_cast<double>(cars),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CarsDriving_Frame60(benchmark::State& state) { RunCars(state, 1.0 / 60.0); }
void BM_CarsDriving_OneFixedStep(benchmark::State& state) { RunCars(state, 0.02); }

// One ray straight down onto the first circuit, of the length the game's touch rays have, in
// a scene of N driving cars.
void BM_TouchRay(benchmark::State& state) {
    engine::World world;
    Populate(world, static_cast<int>(state.range(0)));
    world.StepFrames(120, 1.0 / 60.0);
    engine::PhysicsWorld& physics = world.GetModule<engine::PhysicsWorld>();
    const engine::Ray ray{OnCircle({}, 0) + engine::Vector3{0.0f, 50.0f, 0.0f},
                          {0.0f, -1.0f, 0.0f}};
    const uint64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(physics.Raycast(ray, 500.0f));
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_ray"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_CarsDriving_Frame60)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarsDriving_OneFixedStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchRay)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
