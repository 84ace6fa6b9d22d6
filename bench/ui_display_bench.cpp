// Cost of the variable displays and the floating message. A change notification of a variable
// watched by one display of each kind, with a label of its own ("Speed {0:F1} km/h" for the
// world-space display's format, and the bare "{0:F1}" too; "Speed" and "Coins" for the UI
// labels); and a frame with 1, 8 and 64 floating texts on their way. allocs_per_change and
// allocs_per_frame count calls to the global operator new during the timed part.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "ui/Displays/Text_FloatVariableDisplay.h"
#include "ui/Displays/UIText_FloatVariableDisplay.h"
#include "ui/Displays/UIText_IntVariableDisplay.h"
#include "ui/Message/Message.h"

namespace {

using trelk::bench::AllocationCount;
using Trelk::Systems::Core::ReactiveVariables::FloatVariable;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;

void Report(benchmark::State& state, const char* name, uint64_t before) {
    state.counters[name] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                              benchmark::Counter::kAvgIterations);
}

template <class Display, class Variable>
Display& AddDisplay(engine::SceneObject& object, Variable& variable, const char* context) {
    object.SetActive(false);
    auto& display = object.AddComponent<Display>();
    display._variable = &variable;
    display._context = context;
    object.SetActive(true);
    return display;
}

void BM_WorldFloatDisplayChange(benchmark::State& state, const char* pattern) {
    engine::World world;
    FloatVariable& speed = world.CreateAsset<FloatVariable>("Speed");
    world.LoadAssets();
    engine::SceneObject& sign = world.CreateSceneObject("Sign");
    engine::WorldText& text = sign.AddComponent<engine::WorldText>();
    AddDisplay<Text_FloatVariableDisplay>(sign, speed, pattern);
    float value = 0.0f;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        speed.SetValue(value += 0.25f);
        benchmark::DoNotOptimize(text.GetText().data());
    }
    Report(state, "allocs_per_change", before);
}
BENCHMARK_CAPTURE(BM_WorldFloatDisplayChange, label, "Speed {0:F1} km/h");
BENCHMARK_CAPTURE(BM_WorldFloatDisplayChange, bare, "{0:F1}");

void BM_UiFloatDisplayChange(benchmark::State& state) {
    engine::World world;
    FloatVariable& speed = world.CreateAsset<FloatVariable>("Speed");
    world.LoadAssets();
    engine::SceneObject& label = world.CreateSceneObject<engine::RectTransform>("Label");
    AddDisplay<UIText_FloatVariableDisplay>(label, speed, "Speed");
    const engine::Text& text = *label.GetComponent<engine::Text>();
    float value = 0.0f;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        speed.SetValue(value += 0.25f);
        benchmark::DoNotOptimize(text.GetText().data());
    }
    Report(state, "allocs_per_change", before);
}
BENCHMARK(BM_UiFloatDisplayChange);

void BM_UiIntDisplayChange(benchmark::State& state) {
    engine::World world;
    IntVariable& coins = world.CreateAsset<IntVariable>("Coins");
    world.LoadAssets();
    engine::SceneObject& label = world.CreateSceneObject<engine::RectTransform>("Label");
    AddDisplay<UIText_IntVariableDisplay>(label, coins, "Coins");
    const engine::Text& text = *label.GetComponent<engine::Text>();
    int32_t value = 0;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        coins.SetValue(++value);
        benchmark::DoNotOptimize(text.GetText().data());
    }
    Report(state, "allocs_per_change", before);
}
BENCHMARK(BM_UiIntDisplayChange);

void BM_FloatingMessagesFrame(benchmark::State& state) {
    engine::MemoryLogSink quiet;  // the texts' log lines are not what is measured
    engine::World world;
    engine::SceneObject& prefab = world.CreateTemplate<engine::RectTransform>("FloatingText");
    prefab.AddComponent<engine::Text>();
    engine::SceneObject& holder = world.CreateSceneObject("Messages");
    auto& message = holder.AddComponent<Trelk::UI::Message::Message>();
    message.textPrefab = engine::RectTransform::Of(&prefab.GetTransform());
    message.movingSize = 1.0f;
    message.direction = {0.0f, 100.0f, 0.0f};
    message.startAlpha = 1.0f;
    world.GetLog().SetSink(&quiet);
    // Long enough that none of them ends while the benchmark runs.
    for (int64_t i = 0; i < state.range(0); ++i) message.ShowMessage("+1", 1e6f);
    world.Step(1.0 / 60.0);
    const uint64_t before = AllocationCount();
    for (auto _ : state) world.Step(1.0 / 60.0);
    Report(state, "allocs_per_frame", before);
    if (holder.GetTransform().ChildCount() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("a message ended early");
    }
}
BENCHMARK(BM_FloatingMessagesFrame)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
