// A whole frame of a busy scene drawn offscreen: 200 boxes standing on a ground quad at
// 1280x720, seen from above and behind like a level, through World::Step with the presenter
// attached to a software-drawn image; then the same frame under a screen's worth of UI (a
// canvas of 40 images and 20 texts, some translucent, some in colour tags). The goal for a full
// frame of the busiest level is under 4 ms of the 16.7 ms a frame has at 60 frames a second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"

namespace {

using trelk::bench::AllocationCount;

constexpr double kFrame = 1.0 / 60.0;

// The scene of a level: a camera above and behind a ground quad with `boxes` car-sized boxes.
void BuildScene(engine::World& world, int boxes) {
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
}

engine::SceneObject& UiBox(engine::World& world, engine::SceneObject& parent, engine::Vector2 size,
                           engine::Vector2 offset) {
    engine::SceneObject& object =
        world.CreateSceneObject<engine::RectTransform>("Ui", &parent.GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

// A screen's worth of UI over the level: a translucent top bar, a panel of 8 rows, each a
// backdrop, an icon, a progress bar of 2 images and a button (40 images in all with the bar
// and the panel), and 20 texts of several sizes, some with colour tags.
void BuildCanvas(engine::World& world) {
    engine::SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& bar = UiBox(world, canvas, {1280, 80}, {0, 320});
    bar.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    engine::SceneObject& panel = UiBox(world, canvas, {700, 560}, {0, -30});
    panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.9f);
    panel.AddComponent<engine::Image>().SetColor({0.1f, 0.12f, 0.2f, 0.85f});
    auto text = [&world](engine::SceneObject& parent, engine::Vector2 size, engine::Vector2 at,
                         std::string value, float fontSize, engine::TextAlignment alignment) {
        auto& t = UiBox(world, parent, size, at).AddComponent<engine::Text>();
        t.SetText(std::move(value));
        t.SetFontSize(fontSize);
        t.SetAlignment(alignment);
    };
    text(bar, {400, 60}, {-400, 0}, "Level <color=#FFD700>12</color>", 40,
         engine::TextAlignment::MiddleLeft);
    text(bar, {400, 60}, {400, 0}, "Coins 1250", 40, engine::TextAlignment::MiddleRight);
    text(panel, {600, 60}, {0, 240}, "Upgrades", 48, engine::TextAlignment::MiddleCenter);
    text(panel, {600, 40}, {0, -250}, "Tap a car to let it go", 28,
         engine::TextAlignment::MiddleCenter);
    for (int row = 0; row < 8; ++row) {
        const float y = 180.0f - static_cast<float>(row) * 56.0f;
        engine::SceneObject& back = UiBox(world, panel, {660, 50}, {0, y});
        back.AddComponent<engine::Image>().SetColor({0.2f, 0.22f, 0.3f, 1.0f});
        UiBox(world, back, {40, 40}, {-300, 0})
            .AddComponent<engine::Image>()
            .SetColor({1.0f, 0.6f, 0.1f, 1.0f});
        UiBox(world, back, {200, 16}, {40, 0})
            .AddComponent<engine::Image>()
            .SetColor({0.1f, 0.1f, 0.1f, 1.0f});
        UiBox(world, back, {120, 16}, {0, 0})
            .AddComponent<engine::Image>()
            .SetColor({0.2f, 0.8f, 0.3f, 1.0f});
        engine::SceneObject& button = UiBox(world, back, {120, 40}, {260, 0});
        button.AddComponent<engine::Image>().SetColor({0.2f, 0.6f, 1.0f, 1.0f});
        text(back, {200, 40}, {-160, 0}, "Speed " + std::to_string(row + 1), 24,
             engine::TextAlignment::MiddleLeft);
        text(button, {120, 40}, {0, 0},
             "<color=#FFFF00>" + std::to_string(100 * (row + 1)) + "</color>", 24,
             engine::TextAlignment::MiddleCenter);
    }
}

void RunFrames(benchmark::State& state, engine::World& world) {
    world.Step(kFrame);  // the first frame, outside the timing: buffers grow, texts render
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    const uint64_t allocations = AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Frames of the level's scene, with the canvas over it when `withCanvas`.
void RunLevelFrames(benchmark::State& state, bool withCanvas) {
    engine::World world;
    std::string error;
    std::unique_ptr<frontend::SurfaceTarget> target =
        frontend::SurfaceTarget::Create(1280, 720, error);
    if (target == nullptr) {
        state.SkipWithError(error.c_str());
        return;
    }
    frontend::AttachedTarget attached(world, *target);
    BuildScene(world, static_cast<int>(state.range(0)));
    if (withCanvas) BuildCanvas(world);
    RunFrames(state, world);
}

void BM_OffscreenFrame_Boxes(benchmark::State& state) { RunLevelFrames(state, false); }
void BM_OffscreenFrame_BoxesAndCanvas(benchmark::State& state) { RunLevelFrames(state, true); }

BENCHMARK(BM_OffscreenFrame_Boxes)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffscreenFrame_BoxesAndCanvas)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    trelk::bench::CheckAllocationCounting();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
