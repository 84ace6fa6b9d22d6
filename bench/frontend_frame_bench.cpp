// A whole frame of a busy scene drawn offscreen: 200 boxes standing on a ground quad at
// 1280x720, seen from above and behind like a level, through World::Step with the presenter
// attached to a software-drawn image. The goal for a full frame of the busiest level is under
// 4 ms of the 16.7 ms a frame has at 60 frames a second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"

namespace {

using trelk::bench::AllocationCount;

constexpr double kFrame = 1.0 / 60.0;

void BM_OffscreenFrame_Boxes(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    engine::World world;
    std::string error;
    std::unique_ptr<frontend::SurfaceTarget> target =
        frontend::SurfaceTarget::Create(1280, 720, error);
    if (target == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    frontend::AttachedTarget attached(world, *target);

    auto& camera = world.CreateSceneObject("Camera").AddComponent<engine::Camera>();
    camera.SetIsMain(true);
    camera.GetTransform().SetPosition({0.0f, 30.0f, -32.0f});
    camera.GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    auto& ground = world.CreateSceneObject("Ground").AddComponent<engine::QuadRenderer>();
    ground.SetSize({120.0f, 120.0f});
    ground.SetColor({0.3f, 0.6f, 0.3f, 1.0f});
    ground.SetSortingOrder(-1);
    // A grid of car-sized boxes, 20 across, turned a little each so their sides show.
    for (int i = 0; i < boxes; ++i) {
        auto& box = world.CreateSceneObject("Box").AddComponent<engine::BoxRenderer>();
        const float column = static_cast<float>(i % 20);
        const float row = static_cast<float>(i / 20);
        box.GetTransform().SetPosition({(column - 9.5f) * 3.0f, 0.6f, (row - 4.5f) * 4.0f});
        box.GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(i * 17 % 90), 0.0f});
        box.SetSize({1.6f, 1.2f, 3.2f});
        box.SetColor({0.2f + 0.8f * static_cast<float>(i % 3) / 2.0f, 0.3f, 0.9f, 1.0f});
    }
    world.Step(kFrame);  // the first frame, outside the timing: buffers grow to their size

    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_OffscreenFrame_Boxes)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    trelk::bench::CheckAllocationCounting();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
