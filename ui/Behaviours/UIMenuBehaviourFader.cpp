#include "ui/Behaviours/UIMenuBehaviourFader.h"

#include "engine/Delegate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Tweens.h"

namespace Trelk::Systems::UI {

UIBehaviour* UIMenuBehaviourFader::GetBehaviour() {
    if (_overrideBehaviour) return _overridenBehaviour.Get();
    // A destroyed screen counts as none and is searched for again: using it would reach a
    // freed object.
    if (UIBehaviour* cached = cachedBehaviour.Get()) return cached;
    cachedBehaviour = GetSceneObject().GetComponentInParent<UIBehaviour>();
    return cachedBehaviour.Get();
}

void UIMenuBehaviourFader::OnEnable() {
    UIBehaviour* behaviour = GetBehaviour();
    opens_.Join(behaviour, &UIBehaviour::onOpen,
                engine::Delegate<>::Bind<&UIMenuBehaviourFader::OnOpen>(this));
    closes_.Join(behaviour, &UIBehaviour::onClose,
                 engine::Delegate<>::Bind<&UIMenuBehaviourFader::OnClose>(this));
}

void UIMenuBehaviourFader::OnDisable() {
    opens_.Leave();
    closes_.Leave();
}

void UIMenuBehaviourFader::OnOpen() {
    engine::Image* image = ThisImage();
    if (image == nullptr) return;  // a set-up error of the scene: nothing to fade
    image->SetRaycastTarget(true);
    GetWorld().GetModule<engine::Tweens>().FadeAlpha(*image, _darkAlpha, kFadeSeconds);
}

void UIMenuBehaviourFader::OnClose() {
    engine::Image* image = ThisImage();
    if (image == nullptr) return;
    engine::TweenHandle tween =
        GetWorld().GetModule<engine::Tweens>().FadeAlpha(*image, 0.0f, kFadeSeconds);
    // The backdrop keeps catching touches while it fades; the tween drops its callback once
    // it has run, and a fader destroyed by then is skipped.
    tween.OnComplete(engine::Delegate<>::Bind(this, [](UIMenuBehaviourFader* fader) {
        if (engine::Image* faded = fader->ThisImage()) faded->SetRaycastTarget(false);
    }));
}

void UIMenuBehaviourFader::VisitFields(engine::FieldVisitor& visitor) {
    Core::UIElements::ImageElement::VisitFields(visitor);
    visitor.Field("_darkAlpha", _darkAlpha);
    visitor.Field("_overrideBehaviour", _overrideBehaviour);
    visitor.Field("_overridenBehaviour", _overridenBehaviour);
}

}  // namespace Trelk::Systems::UI
