// The UI layer's per-frame costs.
//  - Tweens: one Animation step of 1,000 running tweens, per tween, beside a plain loop that
//    lerps 1,000 floats the way a tween does (its own start, duration and end each), into an
//    array, into 1,000 canvas groups and into 1,000 canvas groups tested for existence first,
//    and the heap allocations per step (goal: within 3x of the loop into an array, and 0
//    allocations).
//  - Pointer routing: one press delivered over an overlay canvas of 500 graphics
//    (50 panels of 10 images, counting the panels), the press landing on the first panel so the
//    hit test walks every later one first (goal: under 20 us); and a drag of the pressed
//    pointer across objects on that canvas, with its heap allocations per move (goal: 0).
//  - Layout: the rectangle of a UI object seven levels below its canvas; the line starts of a
//    text that deep read as the front end reads them every frame (the layout unchanged, so
//    kept); and the line breaking of a 71-byte text with colour tags, per character.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Tweens.h"

namespace {

using trelk::bench::AllocationCount;

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60.0;
// Long enough that no tween completes during a run.
constexpr float kForever = 1e9f;

void ReportPerTween(benchmark::State& state, uint64_t allocations) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// One Animation step of the World's tweens, with the clock moved on as a frame would.
void StepTweens(engine::World& world, engine::Tweens& tweens) {
    world.GetClock().BeginFrame(kFrame);
    tweens.OnFramePhase(engine::FramePhase::Animation);
    world.GetClock().EndFrame();
}

// Times the Animation steps of `tweens`, all of which must run throughout.
void TimeSteps(benchmark::State& state, engine::World& world, engine::Tweens& tweens) {
    StepTweens(world, tweens);  // the first step, outside the timing
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        StepTweens(world, tweens);
        benchmark::ClobberMemory();
    }
    ReportPerTween(state, AllocationCount() - before);
    if (tweens.ActiveCount() != kTweens) state.SkipWithError("a tween ended");
}

// 1,000 canvas groups, each on its own scene object, made as a screen's would be.
std::vector<engine::CanvasGroup*> MakeGroups(engine::World& world) {
    std::vector<engine::CanvasGroup*> groups;
    for (int i = 0; i < kTweens; ++i) {
        groups.push_back(&world.CreateSceneObject("Group" + std::to_string(i))
                              .AddComponent<engine::CanvasGroup>());
    }
    return groups;
}

// Fades of 1,000 canvas groups: the cheapest write, so the step's own cost shows.
void BM_Tweens_Fades(benchmark::State& state) {
    engine::World world;
    engine::Tweens& tweens = world.GetModule<engine::Tweens>();
    for (engine::CanvasGroup* group : MakeGroups(world)) {
        tweens.FadeAlpha(*group, 0.0f, kForever).SetEase(engine::Ease::Linear);
    }
    TimeSteps(state, world, tweens);
}
BENCHMARK(BM_Tweens_Fades);

// Moves of 1,000 UI boxes on a canvas: each write goes through the rectangle layout.
void BM_Tweens_UiMoves(benchmark::State& state) {
    engine::World world;
    engine::Tweens& tweens = world.GetModule<engine::Tweens>();
    engine::SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& screen =
        world.CreateSceneObject<engine::RectTransform>("Screen", &canvas.GetTransform());
    for (int i = 0; i < kTweens; ++i) {
        engine::SceneObject& box = world.CreateSceneObject<engine::RectTransform>(
            "Box" + std::to_string(i), &screen.GetTransform());
        tweens.MoveLocal(box.GetTransform(), {100.0f, static_cast<float>(i), 0.0f}, kForever);
    }
    TimeSteps(state, world, tweens);
}
BENCHMARK(BM_Tweens_UiMoves);

// The baseline: 1,000 floats lerped from their own start towards their own end, each with its
// own start time and duration, as plain arrays. Its count is a constant and its stores go to
// one array, so the compiler runs it four floats at a time.
void BM_PlainLerpLoop(benchmark::State& state) {
    std::vector<float> from(kTweens, 1.0f), to(kTweens, 0.0f), value(kTweens, 1.0f);
    std::vector<double> begin(kTweens, 0.0);
    std::vector<float> inverseDuration(kTweens, 1.0f / kForever);
    double now = 0.0;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        now += kFrame;
        for (int i = 0; i < kTweens; ++i) {
            float t = static_cast<float>(now - begin[i]) * inverseDuration[i];
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            value[i] = from[i] + (to[i] - from[i]) * t;
        }
        benchmark::DoNotOptimize(value.data());
        benchmark::ClobberMemory();
    }
    ReportPerTween(state, AllocationCount() - before);
}
BENCHMARK(BM_PlainLerpLoop);

// The baseline's loop with each value handed to write(i, value) instead of an array.
template <class Write>
void TimePlainLoopInto(benchmark::State& state, Write write) {
    std::vector<float> from(kTweens, 1.0f), to(kTweens, 0.0f);
    std::vector<double> begin(kTweens, 0.0);
    std::vector<float> inverseDuration(kTweens, 1.0f / kForever);
    double now = 0.0;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        now += kFrame;
        for (int i = 0; i < kTweens; ++i) {
            float t = static_cast<float>(now - begin[i]) * inverseDuration[i];
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            write(i, from[i] + (to[i] - from[i]) * t);
        }
        benchmark::ClobberMemory();
    }
    ReportPerTween(state, AllocationCount() - before);
}

// The same loop writing each value into its own canvas group instead of an array: what any
// tween must pay to reach its target object, without a tween's bookkeeping.
void BM_PlainLerpLoopIntoObjects(benchmark::State& state) {
    engine::World world;
    const std::vector<engine::CanvasGroup*> groups = MakeGroups(world);
    TimePlainLoopInto(state, [&groups](int i, float value) { groups[i]->SetAlpha(value); });
}
BENCHMARK(BM_PlainLerpLoopIntoObjects);

// The loop into objects again, each target first tested with a weak reference's generation
// test: the least a tween must do per frame to end silently once its target is destroyed.
void BM_PlainLerpLoopIntoLiveObjects(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Ref<engine::CanvasGroup>> groups;
    for (engine::CanvasGroup* group : MakeGroups(world)) groups.emplace_back(group);
    TimePlainLoopInto(state, [&groups](int i, float value) {
        if (engine::CanvasGroup* group = groups[i].Get()) group->SetAlpha(value);
    });
}
BENCHMARK(BM_PlainLerpLoopIntoLiveObjects);

// An overlay canvas of 500 graphics: a 5 x 10 grid of panels across the screen, each with a
// 3 x 3 grid of images, the middle one of the first panel a button that counts its clicks.
struct PointerScene {
    engine::World world;
    engine::PointerInput& input = world.GetModule<engine::PointerInput>();
    uint64_t clicks = 0;
    engine::Vector2 button;  // the button's centre on the screen

    PointerScene() {
        engine::SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Button* first = nullptr;
        for (int p = 0; p < 50; ++p) {
            engine::SceneObject& panel = world.CreateSceneObject<engine::RectTransform>(
                "Panel" + std::to_string(p), &canvas.GetTransform());
            auto& panelRect = static_cast<engine::RectTransform&>(panel.GetTransform());
            panelRect.SetSizeDelta({200, 150});
            panelRect.SetAnchoredPosition(
                {-432.0f + 216.0f * static_cast<float>(p % 5), -810.0f + 180.0f * (p / 5.0f)});
            panel.AddComponent<engine::Image>();
            for (int i = 0; i < 9; ++i) {
                engine::SceneObject& item = world.CreateSceneObject<engine::RectTransform>(
                    "Item" + std::to_string(i), &panel.GetTransform());
                auto& itemRect = static_cast<engine::RectTransform&>(item.GetTransform());
                itemRect.SetSizeDelta({40, 30});
                itemRect.SetAnchoredPosition(
                    {-60.0f + 60.0f * static_cast<float>(i % 3), -40.0f + 40.0f * (i / 3.0f)});
                if (p == 0 && i == 4) {
                    first = &item.AddComponent<engine::Button>();
                } else {
                    item.AddComponent<engine::Image>();
                }
            }
        }
        first->onClick.Subscribe(engine::Delegate<>::Bind(&canvas, [this] { ++clicks; }));
        button = static_cast<engine::RectTransform&>(first->GetTransform()).ScreenRect().Center();
    }

    void Deliver() { input.OnFramePhase(engine::FramePhase::Input); }
};

void BM_PointerPressOver500Graphics(benchmark::State& state) {
    PointerScene scene;
    // Times the press's delivery; the release that follows (as costly: another hit test) is
    // delivered outside the timing.
    for (auto _ : state) {
        scene.input.Press(0, scene.button);
        scene.Deliver();
        state.PauseTiming();
        scene.input.Release(0, scene.button);
        scene.Deliver();
        state.ResumeTiming();
    }
    if (scene.clicks != static_cast<uint64_t>(state.iterations())) {
        state.SkipWithError("the button was not clicked once per press");
    }
}
BENCHMARK(BM_PointerPressOver500Graphics);

// A pressed pointer dragged between the button, the panel around it and the canvas outside
// every panel, so each move changes what it is over; and the heap allocations per move
// (goal: 0 once the pointer has been pressed).
void BM_PointerDragOver500Graphics(benchmark::State& state) {
    PointerScene scene;
    const engine::Vector2 stops[] = {scene.button, scene.button + engine::Vector2{30, 0}, {1, 1}};
    scene.input.Press(0, scene.button);
    scene.Deliver();
    std::size_t next = 1;
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        scene.input.Move(0, stops[next]);
        scene.Deliver();
        next = next + 1 < std::size(stops) ? next + 1 : 0;
    }
    state.counters["allocs_per_move"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PointerDragOver500Graphics);

// An overlay canvas with a chain of six stretched objects below it, each 20 units smaller
// than its parent, and a text on the last: seven levels, as deep as a screen's labels go.
struct DeepText {
    engine::World world;
    engine::RectTransform* leaf = nullptr;
    engine::Text* text = nullptr;

    DeepText() {
        engine::SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Transform* parent = &canvas.GetTransform();
        for (int i = 0; i < 6; ++i) {
            auto& object =
                world.CreateSceneObject<engine::RectTransform>("Level" + std::to_string(i), parent);
            leaf = &static_cast<engine::RectTransform&>(object.GetTransform());
            leaf->SetAnchorMin({0, 0});
            leaf->SetAnchorMax({1, 1});
            leaf->SetSizeDelta({-20, -20});
            parent = leaf;
        }
        text = &leaf->GetSceneObject().AddComponent<engine::Text>();
        text->SetFontSize(48);  // two lines at its width of 960
        text->SetText("Upgrade the engine to <color=#FFCC00>level 3</color> for a faster start");
    }
};

void BM_RectTransformGetRect(benchmark::State& state) {
    DeepText scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.leaf->GetRect());
}
BENCHMARK(BM_RectTransformGetRect);

void BM_TextLineStartsRead(benchmark::State& state) {
    DeepText scene;
    std::vector<std::size_t> starts;
    for (auto _ : state) {
        starts.clear();
        const std::size_t lines = scene.text->LineCount();
        for (std::size_t i = 0; i < lines; ++i) starts.push_back(scene.text->LineFirstCharacter(i));
        benchmark::DoNotOptimize(starts.data());
    }
    if (starts.size() < 2) state.SkipWithError("the text did not wrap");
}
BENCHMARK(BM_TextLineStartsRead);

void BM_LayOutLines(benchmark::State& state) {
    const engine::FixedFontMetrics metrics;
    const std::string text =
        "Upgrade the engine to <color=#FFCC00>level 3</color> for a faster start";
    std::vector<std::size_t> starts;
    for (auto _ : state) {
        engine::LayOutLines(text, 20, 200, metrics, starts);
        benchmark::DoNotOptimize(starts.data());
    }
    state.counters["per_character"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * text.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutLines);

}  // namespace
