// A whole frame of the game's busiest level as the program runs it: the real content (screens,
// sounds, systems), level 7's four cars all driving, and the frame drawn offscreen at 1280x720
// through World::Step (input, physics, updates, scheduler, tweens, drawing). The goal is under
// 4 ms of the 16.7 ms a frame has at 60 frames a second.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/GameContent.h"
#include "engine/World.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"

namespace {

using trelk::bench::AllocationCount;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusiestLevel = 6;  // four cars on two crossing loops

// Spawns the busiest level again and sets every car driving, as touches would.
void StartBusiestLevel(engine::World& world, app::Game& game) {
    game.level->SetValue(kBusiestLevel);
    game.spawner->SpawnCurrentLevel();
    world.Step(kFrame);
    for (engine::AutomaticDriver* car :
         game.spawner->CurrentLevelObject()->GetComponentsInChildren<engine::AutomaticDriver>()) {
        auto* vehicle = car->GetSceneObject().GetComponent<engine::VehicleController>();
        vehicle->SetEngineRunning(true);
        vehicle->SetCanControl(true);
    }
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    engine::MemoryLogSink sink;
    auto world = std::make_unique<engine::World>();
    world->GetLog().SetSink(&sink);
    world->SetPersistentDataPath("/nonexistent-bench-folder");  // nothing is saved here
    world->SetScreenSize(1280, 720);
    std::string error;
    auto target = frontend::SurfaceTarget::Create(1280, 720, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        frontend::AttachedTarget attached(*world, *target);
        app::Game game = app::BuildGame(*world);
        world->StepFrames(10, kFrame);  // start-up
        StartBusiestLevel(*world, game);
        world->StepFrames(30, kFrame);  // the cars have pulled away
        int frames = 0;
        uint64_t allocations = 0;  // in the timed frames only, not the restarts
        for (auto _ : state) {
            const uint64_t before = AllocationCount();
            world->Step(kFrame);
            allocations += AllocationCount() - before;
            // The cars crash or finish within a few seconds: start over, off the clock.
            if (++frames % 240 == 0) {
                state.PauseTiming();
                StartBusiestLevel(*world, game);
                world->StepFrames(30, kFrame);
                state.ResumeTiming();
            }
        }
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
    world.reset();
}

BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    trelk::bench::CheckAllocationCounting();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
