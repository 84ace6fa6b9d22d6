/*
 * Projects each world text from its object's local plane onto the render target and draws it there
 * from a cached texture. For each text, Draw builds one projection, derives a pixel size from it,
 * finds the line starts, fetches the texture for that size and draws the block. A draw that fails
 * does not stop the texts after it; the failure is remembered and reported after the loop.
 */
#include "frontend/WorldTextPass.h"

#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WorldText.h"
#include "frontend/AffineMap.h"
#include "frontend/TargetPoint.h"
#include "frontend/TextDrawing.h"

namespace frontend {

void WorldTextPass::Draw(engine::World& world, RenderTarget& target) {
    engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) return;
    const float screenHeight = static_cast<float>(world.GetScreen().height);
    const engine::FontMetrics& metrics = world.GetModule<engine::Fonts>().Metrics();
    bool failed = false;
    world.FindObjectsOfType(worldTexts_);
    for (const engine::WorldText* text : worldTexts_) {
        const float fontSize = text->FontSize();
        // Negated comparisons also skip a NaN size or alpha, which a plain "<= 0" test would let
        // through.
        if (text->GetText().empty() || !(fontSize > 0.0f) || !(text->GetColor().a > 0.0f)) {
            continue;
        }
        const AffineMap map = AffineMap::Of(text->GetTransform());
        // Holds map by reference, so it must not outlive this iteration.
        auto project = [camera, screenHeight, &map](engine::Vector3 local) {
            return TargetPoint(camera, screenHeight, map.Apply(local));
        };
        const std::optional<int> pixelSize = TextPixelSize(fontSize, project);
        if (!pixelSize) continue;

        engine::LayOutLines(text->GetText(), fontSize, 0.0f, metrics, lineStarts_);
        TextTextures::Rendered* rendered =
            texts_.Get(TextTextures::KeyOf(text->Id()), text->GetText(), lineStarts_, *pixelSize,
                       world.GetLog());
        if (rendered == nullptr) return;  // no font: nothing to draw texts with
        const TextBlock block{{},
                              engine::TextAlignment::MiddleCenter,
                              fontSize,
                              metrics.LineHeight(fontSize),
                              lineStarts_.size()};
        // The draw stands left of || so that it still runs after an earlier failure; swapped,
        // short-circuiting would skip every later text.
        failed = !DrawTextRuns(target, *rendered, block, text->GetColor(), 1.0f, project) || failed;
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
