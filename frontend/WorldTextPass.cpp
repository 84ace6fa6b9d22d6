#include "frontend/WorldTextPass.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WorldText.h"
#include "frontend/AffineMap.h"
#include "frontend/TextDrawing.h"

namespace frontend {

void WorldTextPass::Draw(engine::World& world, RenderTarget& target) {
    engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) return;
    const float screenHeight = static_cast<float>(world.GetScreen().height);
    const engine::FontMetrics& metrics = world.GetModule<engine::Fonts>().Metrics();
    auto onTarget = [camera, screenHeight](engine::Vector3 point) -> std::optional<SDL_FPoint> {
        const engine::Vector3 screen = camera->WorldToScreenPoint(point);
        if (!(screen.z >= camera->NearClipPlane())) return std::nullopt;
        return SDL_FPoint{screen.x, screenHeight - screen.y};
    };
    bool failed = false;
    world.FindObjectsOfType(worldTexts_);
    for (const engine::WorldText* text : worldTexts_) {
        const float fontSize = text->FontSize();
        if (text->GetText().empty() || !(fontSize > 0.0f) || !(text->GetColor().a > 0.0f)) {
            continue;
        }
        const AffineMap map = AffineMap::Of(text->GetTransform());
        const std::optional<SDL_FPoint> base = onTarget(map.origin);
        const std::optional<SDL_FPoint> up = onTarget(map.Apply({0.0f, 1.0f, 0.0f}));
        if (!base || !up) continue;
        const float pixelSize = fontSize * std::hypot(up->x - base->x, up->y - base->y);
        if (!(pixelSize >= 0.5f) || !std::isfinite(pixelSize)) continue;

        engine::LayOutLines(text->GetText(), fontSize, 0.0f, metrics, lineStarts_);
        const uint64_t key =
            (static_cast<uint64_t>(text->Id().index) << 32) | text->Id().generation;
        TextTextures::Rendered* rendered =
            texts_.Get(key, text->GetText(), lineStarts_, static_cast<int>(std::lround(pixelSize)),
                       world.GetLog());
        if (rendered == nullptr) return;  // no font: nothing to draw texts with
        const TextBlock block{{},
                              engine::TextAlignment::MiddleCenter,
                              fontSize,
                              metrics.LineHeight(fontSize),
                              lineStarts_.size()};
        failed = !DrawTextRuns(target, *rendered, block, text->GetColor(), 1.0f,
                               [&map, &onTarget](engine::Vector3 local) {
                                   return onTarget(map.Apply(local));
                               }) ||
                 failed;
    }
    if (failed) ReportFailure(world);
}

void WorldTextPass::ReportFailure(engine::World& world) {
    // Once: the same failure would repeat every frame.
    if (failureReported_) return;
    failureReported_ = true;
    world.GetLog().Error(std::string("drawing the world's texts failed: ") + SDL_GetError());
}

}  // namespace frontend
