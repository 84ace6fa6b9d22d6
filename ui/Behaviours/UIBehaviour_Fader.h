#pragma once

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/Behaviours/UIBehaviour_Component.h"

namespace Trelk::Systems::UI {

/// A screen component that fades an image below it to half transparency when the screen opens
/// and back to fully transparent when it closes (0.33 s each, the tweens' default ease), and
/// switches the image's touch catching on and off at once. A fade never stops one still
/// running on the image: the fade started last ends last.
class UIBehaviour_Fader : public UIBehaviour_Component {
public:
    /// Alpha reached when the screen opens, when it closes, and the time of each fade (s).
    static constexpr float kOpenAlpha = 0.5f;
    static constexpr float kClosedAlpha = 0.0f;
    static constexpr float kFadeSeconds = 0.33f;

    /// Base, then a fade to kClosedAlpha; the image stops catching touches at once.
    void Deactivated() override;
    /// Base, then a fade to kOpenAlpha; the image catches touches at once.
    void Activated() override;

private:
    // The cached image while it lives, else the first image on this object or below it
    // (inactive objects included), which is cached; nullptr when there is none.
    engine::Image* GetImage();
    void Fade(engine::Image& image, float alpha);

    engine::Ref<engine::Image> cachedImage;
};

}  // namespace Trelk::Systems::UI
