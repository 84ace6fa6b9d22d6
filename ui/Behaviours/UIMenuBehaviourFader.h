#pragma once

#include "engine/CallbackSubscription.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "ui/Behaviours/UIBehaviour.h"
#include "ui/UIElements/ImageElement.h"

namespace Trelk::Systems::UI {

/// Darkens the backdrop behind a screen while the screen is open: on the screen's onOpen the
/// image catches touches at once and fades to _darkAlpha; on its onClose it fades to 0 and
/// stops catching touches only once that fade has completed. Fades take 0.33 s with the tweens'
/// default ease and never stop one still running on the image.
///
/// The screen is _overridenBehaviour when _overrideBehaviour is set, else the nearest active
/// UIBehaviour on this object or its ancestors. The fader subscribes at enable and leaves the
/// very screen it subscribed to at disable, even if the fields changed in between; without a
/// screen it never fades.
class UIMenuBehaviourFader : public Core::UIElements::ImageElement {
public:
    /// Seconds of every fade.
    static constexpr float kFadeSeconds = 0.33f;

    // Set on the component (serialized).
    /// Alpha the image reaches when the screen opens; 0.5 unless set.
    float _darkAlpha = 0.5f;
    /// When true the fader follows _overridenBehaviour and never searches its ancestors.
    bool _overrideBehaviour = false;
    /// The screen followed when _overrideBehaviour is true.
    engine::Ref<UIBehaviour> _overridenBehaviour;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The screen to follow, by the rule above; the search result is cached while it lives.
    /// nullptr when there is none.
    UIBehaviour* GetBehaviour();
    /// The screen opened: catch touches, fade to _darkAlpha.
    void OnOpen();
    /// The screen closed: fade to 0, then stop catching touches.
    void OnClose();

    /// Subscribes OnOpen to the screen's onOpen, then OnClose to its onClose.
    void OnEnable() override;
    /// Removes both, in the same order, from the screen subscribed to at enable.
    void OnDisable() override;

private:
    // Not serialized.
    engine::Ref<UIBehaviour> cachedBehaviour;
    // The screen's notifications listened to since enable.
    engine::CallbackSubscription<> opens_;
    engine::CallbackSubscription<> closes_;
};

}  // namespace Trelk::Systems::UI
