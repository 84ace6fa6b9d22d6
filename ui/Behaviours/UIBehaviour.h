#pragma once

#include <vector>

#include "engine/CallbackList.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenHandle.h"
#include "ui/Behaviours/TransitionType.h"
#include "ui/Behaviours/UIAnimateable.h"
#include "ui/Behaviours/UIBehaviour_Component.h"

namespace engine {
class Tweens;
}

namespace Trelk::Systems::UI {
class UIState;
class UISystem;
}  // namespace Trelk::Systems::UI

/// A screen: a scene object whose direct child "Content" holds everything it shows. While
/// enabled it follows its machine: a state of activeStates opens it, any other ordinary state
/// closes it, and a popup that is not its own changes nothing, so the screen under a popup stays.
///
/// Rules:
///  - The content is looked up once, at Start or at the first state change, whichever comes
///    first; a screen without a "Content" child logs that once and ignores every state change.
///  - Opening and closing animate over `time` seconds (see ActivateContent and
///    DeactivateContent); onOpen and onClose go out right after the animations have started, and
///    currentActiveState changes last.
///  - A new transition first ends the tweens and the pending alpha step of the one before, so a
///    close followed by a reopen within one transition leaves the screen shown at alpha 1.
///  - The tweens are tied to the content and the canvas group, their completion calls and the
///    closing's alpha step to this component: once it is destroyed none of them touches it.
/// Main thread only.
class UIBehaviour : public engine::Component {
public:
    using Required = engine::RequiresComponents<engine::CanvasGroup>;

    /// Marked children pop in this many seconds after the one before them (s).
    static constexpr float kStaggerSeconds = 0.025f;
    /// The distance to either side where a sliding screen waits while closed (local units).
    static constexpr float kSideDistance = 4096.0f;
    /// Where Dissolve, Scale and Fade screens park their content while closed (local x).
    static constexpr float kParkDistance = 2048.0f;

    // Set on the component (serialized).
    /// The machine the screen follows. Without one the screen hears nothing (an error is
    /// logged at enable).
    engine::Ref<Trelk::Systems::UI::UISystem> uiSystem;
    /// The states under which the screen is open; empty entries never match.
    std::vector<engine::Ref<Trelk::Systems::UI::UIState>> activeStates;
    /// How the screen opens and closes; FromLeft unless set.
    TransitionType transition = TransitionType::FromLeft;
    /// Seconds of every animation of the screen and of the delay of the closing's alpha step;
    /// 0 unless set (0 or less: the animations end at the next tween step).
    float time = 0.0f;
    /// True while the screen counts as open: set on the component to the look the screen has
    /// when the scene starts, then changed only by Opened and Closed.
    bool _isOpen = false;

    /// The state the screen last opened for; empty while closed. Kept when the screen stays open
    /// across a change between two of its states. Not serialized.
    engine::Ref<Trelk::Systems::UI::UIState> currentActiveState;
    /// Raised each time the screen opens, after its opening animations have started.
    engine::CallbackList<> onOpen;
    /// Raised each time the screen closes, after its closing animations have started.
    engine::CallbackList<> onClose;

    /// Puts the content at its hidden position at once (setting the content up first when it
    /// has not been yet); without content nothing happens.
    void InstantHide();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Sets _isOpen, then raises onOpen. Overrides call the base.
    virtual void Opened();
    /// Clears _isOpen, then raises onClose. Overrides call the base.
    virtual void Closed();
    /// Collects the screen components on this object and below (inactive ones included), then
    /// subscribes OnStateChanged to uiSystem. Overrides call the base first.
    void OnEnable() override;
    /// Unsubscribes from the machine subscribed to at enable; running animations and a pending
    /// alpha step go on. Overrides call the base first.
    void OnDisable() override;
    /// The machine's state-change listener: opens, closes or ignores as the class rules say.
    virtual void OnStateChanged(Trelk::Systems::UI::UIState* state);

    /// The opening: content from its hidden position to (0, 0, 0), alpha to 1, scale to 1 for
    /// Scale, marked children popping in, then Activated on every screen component.
    void ActivateContent();
    /// The closing: content from (0, 0, 0) to the opposite of its hidden position, then parked
    /// hidden (at once for Fade), alpha faded for Dissolve, scale to 0 for Scale, Deactivated on
    /// every screen component, and the alpha cut to 0 `time` seconds later.
    void DeactivateContent();

    void Start() override;

private:
    // Finds the content and the canvas group and computes the hidden position; once.
    void SetupContent();
    // The content, set up on first use; nullptr when there is none.
    engine::SceneObject* EnsureContent();
    float RectHeight();
    bool Contains(const Trelk::Systems::UI::UIState* state) const;
    // Ends the tweens and the pending alpha step of the transition before.
    void EndTransition();
    void PopInAnimateables(engine::Tweens& tweens);
    void ParkShown();
    void ParkHidden();
    void CutAlpha();

    std::vector<engine::Ref<Trelk::Systems::UI::UIBehaviour_Component>> components;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> content;
    engine::Vector3 shownPosition;
    engine::Vector3 hiddenPosition;
    engine::Ref<engine::RectTransform> cachedRect;
    std::vector<engine::Ref<UIAnimateable>> cachedAnimateables;

    bool contentSetUp_ = false;
    bool animateablesCollected_ = false;
    // The machine's state changes listened to now, so disabling leaves the same machine even if
    // uiSystem changed.
    engine::CallbackSubscription<Trelk::Systems::UI::UIState*> stateChanges_;
    // The running transition's tweens and alpha step, ended by the next transition.
    std::vector<engine::TweenHandle> transitionTweens_;
    engine::TaskHandle pendingAlphaStep_;
};
