#include "ui/Behaviours/UIBehaviour_Fader.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Tweens.h"

namespace Trelk::Systems::UI {

engine::Image* UIBehaviour_Fader::GetImage() {
    // The image found first stays, even when a nearer one is added later; only a destroyed
    // one is looked up again, since using it would reach a freed object.
    if (engine::Image* image = cachedImage.Get()) return image;
    cachedImage = GetSceneObject().GetComponentInChildren<engine::Image>(true);
    return cachedImage.Get();
}

void UIBehaviour_Fader::Fade(engine::Image& image, float alpha) {
    GetWorld().GetModule<engine::Tweens>().FadeAlpha(image, alpha, kFadeSeconds);
}

void UIBehaviour_Fader::Activated() {
    UIBehaviour_Component::Activated();
    // A fader without an image is a set-up error of the scene; it has nothing to fade.
    if (engine::Image* image = GetImage()) {
        Fade(*image, kOpenAlpha);
        image->SetRaycastTarget(true);
    }
}

void UIBehaviour_Fader::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (engine::Image* image = GetImage()) {
        Fade(*image, kClosedAlpha);
        image->SetRaycastTarget(false);
    }
}

}  // namespace Trelk::Systems::UI
