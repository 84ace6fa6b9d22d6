// The on-screen joystick's per-frame cost: a whole World frame with the joystick held (its
// routine raising onMove to one polling listener) beside the same frame at rest, so the
// difference is the joystick's own work (goal: one callback raise, no heap allocation); and a
// frame that delivers one drag (pointer routing, then the input and knob recomputed).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/Joystick/Joystick.h"

namespace {

using trelk::bench::AllocationCount;

constexpr double kFrame = 1.0 / 60.0;
constexpr engine::Vector2 kCentre{540, 960};

// What a gameplay listener does: read the input.
struct Poller {
    Joystick* joystick = nullptr;
    float sum = 0.0f;
};

// A joystick centred on an overlay canvas with a polling listener, started.
struct Scene {
    engine::World world;
    Joystick* joystick = nullptr;
    Poller poller;

    Scene() {
        auto& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& area =
            world.CreateSceneObject<engine::RectTransform>("Joystick", &canvas.GetTransform());
        auto& background =
            world.CreateSceneObject<engine::RectTransform>("Background", &area.GetTransform());
        auto& knob =
            world.CreateSceneObject<engine::RectTransform>("Handle", &background.GetTransform());
        engine::RectTransform::Of(&area.GetTransform())->SetSizeDelta({400, 400});
        engine::RectTransform::Of(&background.GetTransform())->SetSizeDelta({200, 200});
        area.AddComponent<engine::Image>();
        background.AddComponent<engine::Image>();
        knob.AddComponent<engine::Image>();
        joystick = &area.AddComponent<Joystick>();
        joystick->SetBackground(engine::RectTransform::Of(&background.GetTransform()));
        joystick->SetHandle(engine::RectTransform::Of(&knob.GetTransform()));
        poller.joystick = joystick;
        joystick->onMove.Subscribe(engine::Delegate<>::Bind(
            &poller, [](Poller* p) { p->sum += p->joystick->Horizontal(); }));
        world.GetModule<engine::PointerInput>().SetDragThreshold(0);
        world.Step(kFrame);
    }
    engine::PointerInput& Input() { return world.GetModule<engine::PointerInput>(); }
};

void ReportAllocations(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void TimeFrames(benchmark::State& state, Scene& scene) {
    scene.world.Step(kFrame);  // settle outside the timing
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        scene.world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, AllocationCount() - before);
    benchmark::DoNotOptimize(scene.poller.sum);
}

void BM_Joystick_FrameAtRest(benchmark::State& state) {
    Scene scene;
    TimeFrames(state, scene);
    if (scene.poller.sum != 0.0f) state.SkipWithError("onMove was raised at rest");
}
BENCHMARK(BM_Joystick_FrameAtRest);

void BM_Joystick_FrameHeld(benchmark::State& state) {
    Scene scene;
    scene.Input().Press(0, kCentre + engine::Vector2{50, 0});
    TimeFrames(state, scene);
    if (scene.poller.sum <= 0.0f) state.SkipWithError("onMove was not raised while held");
}
BENCHMARK(BM_Joystick_FrameHeld);

void BM_Joystick_FrameWithADrag(benchmark::State& state) {
    Scene scene;
    scene.Input().Press(0, kCentre);
    scene.world.Step(kFrame);
    float offset = 0.0f;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        offset = offset >= 90.0f ? 0.0f : offset + 1.0f;
        scene.Input().Move(0, kCentre + engine::Vector2{offset, 0});
        scene.world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, AllocationCount() - before);
    benchmark::DoNotOptimize(scene.poller.sum);
}
BENCHMARK(BM_Joystick_FrameWithADrag);

}  // namespace

int main(int argc, char** argv) {
    trelk::bench::CheckAllocationCounting();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
