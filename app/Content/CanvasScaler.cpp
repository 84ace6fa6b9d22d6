/*
 * Rescales the canvas on its own object, doing the work only when the screen size differs from the
 * one last stored.
 */
#include "app/Content/CanvasScaler.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace app {

void CanvasScaler::Apply() {
    const engine::Screen& screen = GetWorld().GetScreen();
    if (screen.width == width_ && screen.height == height_) return;
    width_ = screen.width;
    height_ = screen.height;
    if (auto* canvas = GetSceneObject().GetComponent<engine::Canvas>()) {
        // The floor of 1 keeps the scale above zero for a zero-sized window; a 720 by 1280 screen
        // gives 720 / 1080, about 0.667.
        const float shortSide = static_cast<float>(std::max(1, std::min(width_, height_)));
        canvas->SetScaleFactor(shortSide / kReferenceShortSide);
    }
}

}  // namespace app
