// Cost of screen changes in the UI state machine: a popup over a screen and the ordinary
// request that leaves it again, with 1, 8 and 64 screens listening; and a sub-state change with
// 1, 8 and 64 registered content behaviours. allocs_per_change counts calls to the global
// operator new during the timed changes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "engine/World.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubBehaviour.h"
#include "ui/SubStates/UISubState.h"

namespace {

using namespace Trelk::Systems::UI;
using trelk::bench::AllocationCount;

/// A screen: counts the state changes it hears.
struct Screen {
    uint64_t heard = 0;
    void OnStateChanged(UIState* /*state*/) { ++heard; }
};

void ReportAllocations(benchmark::State& state, uint64_t before, int changesPerIteration) {
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_change"] = benchmark::Counter(
        static_cast<double>(allocations) / changesPerIteration, benchmark::Counter::kAvgIterations);
}

void BM_PopupAndBack(benchmark::State& state) {
    engine::World world;
    UISystem& system = world.CreateAsset<UISystem>("UISystem");
    UIState& screen = world.CreateAsset<UIState>("Screen");
    UIState& popup = world.CreateAsset<UIState>("Popup");
    screen._system = &system;
    popup._system = &system;
    popup.isPopUp = true;
    world.LoadAssets();
    std::vector<Screen> screens(static_cast<std::size_t>(state.range(0)));
    for (Screen& s : screens) {
        system.onStateChanged.Subscribe(
            engine::Delegate<UIState*>::Bind<&Screen::OnStateChanged>(&s));
    }
    screen.Select();

    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        popup.Select();
        screen.Select();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before, 2);
    if (system.CurrentState.Get() != &screen) state.SkipWithError("did not return to the screen");
}
BENCHMARK(BM_PopupAndBack)->Arg(1)->Arg(8)->Arg(64);

void BM_SubStateChange(benchmark::State& state) {
    engine::World world;
    UISystem& system = world.CreateAsset<UISystem>("UISystem");
    UISubState& a = world.CreateAsset<UISubState>("A");
    UISubState& b = world.CreateAsset<UISubState>("B");
    a._system = &system;
    b._system = &system;
    world.LoadAssets();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::SceneObject& object = world.CreateSceneObject("Behaviour");
        engine::SceneObject& content = world.CreateSceneObject("Content", &object.GetTransform());
        object.SetActive(false);
        auto& behaviour = object.AddComponent<UISubBehaviour>();
        behaviour.content = &content;
        behaviour.activeSubStates = {&a};
        object.SetActive(true);
    }

    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        system.SetSubState(&a);
        system.SetSubState(&b);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before, 2);
}
BENCHMARK(BM_SubStateChange)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
