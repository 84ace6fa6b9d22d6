#pragma once

#include "engine/Component.h"

namespace app {

/// Keeps its canvas's scale factor at the screen's shorter side over 1080 pixels, so the
/// screens are laid out on a canvas at least 1080 units on each side: a phone held upright
/// shows 1080 units across, a landscape window 1080 units high. Runs before the first frame
/// and whenever the screen's size changes.
class CanvasScaler : public engine::Component {
public:
    static constexpr float kReferenceShortSide = 1080.0f;

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
    int width_ = -1;
    int height_ = -1;
};

}  // namespace app
