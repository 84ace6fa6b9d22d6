// Per-frame cost of World::Step while N delayed calls are pending and not yet due. The
// scheduler keeps timers in a heap, so a frame should cost the same for 10 and for 10,000.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/World.h"

namespace {

using trelk::bench::AllocationCount;

// Far enough ahead that no benchmark run reaches it at 1/60 s a frame.
constexpr double kFarFuture = 1e9;
constexpr double kFrame = 1.0 / 60.0;

void BM_WorldStep_PendingDelayedCalls(benchmark::State& state) {
    engine::World world;
    engine::Scheduler& scheduler = world.GetScheduler();
    const auto pending = static_cast<std::size_t>(state.range(0));
    uint64_t ran = 0;
    for (std::size_t i = 0; i < pending; ++i) {
        scheduler.CallDelayed(kFarFuture, [&ran] { ++ran; });
    }
    world.Step(kFrame);  // the first frame, outside the timing

    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (ran != 0 || scheduler.ActiveCount() != pending) {
        state.SkipWithError("a delayed call ran before it was due");
    }
}

BENCHMARK(BM_WorldStep_PendingDelayedCalls)->Arg(10)->Arg(10000);

}  // namespace
