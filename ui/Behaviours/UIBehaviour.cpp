/*
 * Opens and closes one screen as the state machine announces states. Enabling joins the machine's
 * event; each announced state is looked up in activeStates, and a difference from _isOpen starts
 * an opening or a closing. Both directions move the Content child, fade and scale it with tweens,
 * tell the screen's components, and only then change the flag and raise the event. They share one
 * list of running tweens and one delayed alpha step, which the next transition ends before it
 * begins. The content is set up once, at Start or at the first state change that needs it.
 */
#include "ui/Behaviours/UIBehaviour.h"

#include "core/Logging/ActionExtensions.h"
#include "engine/Delegate.h"
#include "engine/World.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/Tweens.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/Utility/SetUpError.h"

using Trelk::Systems::UI::UIBehaviour_Component;
using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;

namespace {

engine::Vector3 HiddenPositionFor(TransitionType transition, float height) {
    switch (transition) {
        case TransitionType::FromLeft:
            return {-UIBehaviour::kSideDistance, 0.0f, 0.0f};
        case TransitionType::FromRight:
            return {UIBehaviour::kSideDistance, 0.0f, 0.0f};
        // Just outside the screen's own rectangle, whatever the screen's size.
        case TransitionType::FromBottom:
            // The extra unit keeps the edges from touching: a screen 1080 high hides at -1081 here
            // and at 1081 for FromTop.
            return {0.0f, -(height + 1.0f), 0.0f};
        case TransitionType::FromTop:
            return {0.0f, height + 1.0f, 0.0f};
        case TransitionType::Dissolve:
        case TransitionType::Scale:
        case TransitionType::Fade:
            break;
    }
    // A stored number that names no transition parks like the in-place kinds.
    return {-UIBehaviour::kParkDistance, 0.0f, 0.0f};
}

}  // namespace

void UIBehaviour::Start() { EnsureContent(); }

// Gives null when there is no content to move, so callers must check the result before using it.
engine::SceneObject* UIBehaviour::EnsureContent() {
    // A state change may arrive before the first frame (the machine selects a state while the
    // scene is still being built): the content is then set up here instead of at Start.
    if (!contentSetUp_) SetupContent();
    return content.Get();
}

void UIBehaviour::SetupContent() {
    // Must be set before the rest: InstantHide below calls EnsureContent, which would otherwise
    // start this method again without end.
    contentSetUp_ = true;
    engine::Transform* child = GetTransform().Find("Content");
    content = child != nullptr ? &child->GetSceneObject() : nullptr;
    canvasGroup = GetSceneObject().GetComponent<engine::CanvasGroup>();
    shownPosition = engine::Vector3::Zero();
    // Worked out once, here. Changing the transition or the screen's height afterwards does not
    // recompute it in any of these methods.
    hiddenPosition = HiddenPositionFor(transition, RectHeight());
    if (content.Get() == nullptr) {
        SetUpError::Log(*this, "UIBehaviour",
                        "has no direct child named Content; it ignores state changes");
        return;
    }
    // A screen stored as open keeps the position the scene gave it; only a closed one is moved out
    // of view.
    if (!_isOpen) InstantHide();
}

float UIBehaviour::RectHeight() {
    if (cachedRect.Get() == nullptr) cachedRect = engine::RectTransform::Of(&GetTransform());
    const engine::RectTransform* rect = cachedRect.Get();
    // Without a rect the height counts as 0, so FromBottom hides at -1 and FromTop at 1.
    return rect != nullptr ? rect->GetRect().height : 0.0f;
}

void UIBehaviour::InstantHide() {
    if (engine::SceneObject* object = EnsureContent()) {
        object->GetTransform().SetLocalPosition(hiddenPosition);
    }
}

void UIBehaviour::Opened() {
    // Set before the event, so a listener that reads the flag already sees the screen as open;
    // Closed keeps the same order.
    _isOpen = true;
    ActionExtensions::SafeInvoke(onOpen);
}

void UIBehaviour::Closed() {
    _isOpen = false;
    ActionExtensions::SafeInvoke(onClose);
}

void UIBehaviour::OnEnable() {
    // Rebuilt at each enabling, so screen components added since the last one are picked up.
    components.clear();
    for (UIBehaviour_Component* component :
         GetSceneObject().GetComponentsInChildren<UIBehaviour_Component>(true)) {
        components.emplace_back(component);
    }
    // A member pointer to the virtual listener dispatches to a subclass's override.
    if (!stateChanges_.Join(uiSystem.Get(), &UISystem::onStateChanged,
                            engine::Delegate<UIState*>::Bind<&UIBehaviour::OnStateChanged>(this))) {
        SetUpError::Log(*this, "UIBehaviour", "has no UISystem to follow");
    }
}

// _isOpen is left alone, so after enabling again the next announced state is compared with how the
// screen was left.
void UIBehaviour::OnDisable() { stateChanges_.Leave(); }

// Compares by identity. A null state would match an empty entry of the list, which is why
// OnStateChanged turns null away first.
bool UIBehaviour::Contains(const UIState* state) const {
    for (const engine::Ref<UIState>& entry : activeStates) {
        if (entry.Get() == state) return true;
    }
    return false;
}

void UIBehaviour::OnStateChanged(UIState* state) {
    if (state == nullptr) return;  // the machine never announces one; nothing to compare
    const bool contains = Contains(state);
    // A popup that is not listed leaves the screen beneath it as it is. With only X listed, X
    // opens the screen, an unlisted popup changes nothing, and the ordinary state Y closes it.
    if (state->isPopUp && !contains) return;
    if (EnsureContent() == nullptr) return;
    const bool wasOpen = _isOpen;
    // Acts on a difference only: a listed state announced again, or a second listed one while the
    // screen is open, restarts nothing.
    if (contains && !wasOpen) {
        // Components get Activated from in here, while _isOpen is still false and onOpen has not
        // been raised.
        ActivateContent();
        Opened();
        currentActiveState = state;
    } else if (!contains && wasOpen) {
        DeactivateContent();
        Closed();
        currentActiveState = nullptr;
    }
}

// Both directions call this first. Otherwise the tweens of an unfinished closing would pull
// against the opening, and its delayed alpha step would blank the screen just shown.
void UIBehaviour::EndTransition() {
    for (engine::TweenHandle& tween : transitionTweens_) tween.Kill();
    transitionTweens_.clear();
    // Also reached with an empty handle, at the first opening and after the step has already run.
    GetWorld().GetScheduler().Kill(pendingAlphaStep_);
    pendingAlphaStep_ = {};
}

void UIBehaviour::ActivateContent() {
    engine::SceneObject* object = EnsureContent();
    if (object == nullptr) return;
    EndTransition();
    engine::Tweens& tweens = GetWorld().GetModule<engine::Tweens>();
    engine::Transform& moved = object->GetTransform();

    // Restarts from the hidden side even if an interrupted closing left the content halfway.
    moved.SetLocalPosition(hiddenPosition);
    if (transition == TransitionType::Fade) {
        // Fade does not slide: the content is put in place at once and appears through its alpha
        // alone.
        moved.SetLocalPosition(shownPosition);
    } else {
        engine::TweenHandle move = tweens.MoveLocal(moved, shownPosition, time);
        move.SetEase(engine::Ease::Linear)
            .OnComplete(engine::Delegate<>::Bind<&UIBehaviour::ParkShown>(this));
        transitionTweens_.push_back(move);
    }
    // Done for each kind of transition, not just Fade, because a completed closing ends with alpha
    // 0 whatever its kind.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        transitionTweens_.push_back(
            tweens.FadeAlpha(*group, 1.0f, time).SetEase(engine::Ease::Linear));
    }
    if (transition == TransitionType::Scale) {
        // From the current scale, which a closing of the same screen left at 0.
        transitionTweens_.push_back(
            tweens.ScaleUniform(moved, 1.0f, time).SetEase(engine::Ease::Linear));
    }
    PopInAnimateables(tweens);
    // By index: a screen component may disable and enable this screen, which rebuilds the list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (UIBehaviour_Component* component = components[i].Get()) component->Activated();
    }
}

void UIBehaviour::PopInAnimateables(engine::Tweens& tweens) {
    if (!animateablesCollected_) {
        // Collected once, at the first opening: objects inactive then are never popped in.
        animateablesCollected_ = true;
        for (UIAnimateable* marked : GetSceneObject().GetComponentsInChildren<UIAnimateable>()) {
            cachedAnimateables.emplace_back(marked);
        }
    }
    for (std::size_t i = 0; i < cachedAnimateables.size(); ++i) {
        UIAnimateable* marked = cachedAnimateables[i].Get();
        // The index still advances past a destroyed object, so the others keep their delays: entry
        // 0 starts at once and entry 2 waits two steps, even if entry 1 is gone.
        if (marked == nullptr) continue;
        engine::Transform& grown = marked->GetTransform();
        // Reset at each opening, which also repairs a pop-in that was killed partway and left its
        // object half grown.
        grown.SetLocalScale(engine::Vector3::Zero());
        engine::TweenHandle scale = tweens.ScaleUniform(grown, 1.0f, time);
        scale.SetEase(engine::Ease::Linear)
            .SetDelay(static_cast<float>(i) * kStaggerSeconds)
            .OnComplete(engine::Delegate<>::Bind(marked, [](UIAnimateable* done) {
                if (auto* animation = done->GetSceneObject().GetComponent<engine::TweenAnimation>())
                    animation->Restart();
            }));
        // Listed with the screen's own tweens, so closing during the pop-in stops these too.
        transitionTweens_.push_back(scale);
    }
}

void UIBehaviour::DeactivateContent() {
    engine::SceneObject* object = EnsureContent();
    if (object == nullptr) return;
    EndTransition();
    engine::Tweens& tweens = GetWorld().GetModule<engine::Tweens>();
    engine::Transform& moved = object->GetTransform();

    // The mirror of opening: the way out starts at the shown position even if the opening was cut
    // short.
    moved.SetLocalPosition(shownPosition);
    if (transition == TransitionType::Fade) {
        // The content leaves at once, so no alpha fade is started for it; CutAlpha sets the alpha
        // later.
        moved.SetLocalPosition(hiddenPosition);
    } else {
        // Out through the opposite side, then parked on the side it comes in from.
        engine::TweenHandle move = tweens.MoveLocal(moved, -hiddenPosition, time);
        move.SetEase(engine::Ease::Linear)
            .OnComplete(engine::Delegate<>::Bind<&UIBehaviour::ParkHidden>(this));
        transitionTweens_.push_back(move);
    }
    engine::CanvasGroup* group = canvasGroup.Get();
    // Other kinds keep their alpha while moving out and drop to 0 in CutAlpha.
    if (transition == TransitionType::Dissolve && group != nullptr) {
        transitionTweens_.push_back(tweens.FadeAlpha(*group, 0.0f, time));
    }
    // Leaves the content at scale 0, the value the next opening grows from.
    if (transition == TransitionType::Scale) {
        transitionTweens_.push_back(
            tweens.ScaleUniform(moved, 0.0f, time).SetEase(engine::Ease::Linear));
    }
    // By index for the same reason as in ActivateContent; _isOpen is still true during these
    // calls.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (UIBehaviour_Component* component = components[i].Get()) component->Deactivated();
    }
    // Bound to this component: once it is destroyed the step is dropped.
    pendingAlphaStep_ = GetWorld().GetScheduler().CallDelayed(
        time, [this] { CutAlpha(); }, engine::RefBase(this));
}

void UIBehaviour::ParkShown() {
    // Reads the reference directly: the content was set up before the tween began, and nothing is
    // moved if it is gone by now.
    if (engine::SceneObject* object = content.Get()) {
        object->GetTransform().SetLocalPosition(shownPosition);
    }
}

void UIBehaviour::ParkHidden() {
    if (engine::SceneObject* object = content.Get()) {
        object->GetTransform().SetLocalPosition(hiddenPosition);
    }
}

// Runs one transition time after a closing began, unless a new transition cancelled it. The handle
// is emptied first because the step it names is now spent.
void UIBehaviour::CutAlpha() {
    pendingAlphaStep_ = {};
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UIBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    // Base fields go first, then the screen's own under the names given here.
    engine::Component::VisitFields(visitor);
    visitor.Field("uiSystem", uiSystem);
    visitor.Field("activeStates", activeStates);
    // Stored as a plain number, so a value outside the enum can come back; HiddenPositionFor
    // handles that case.
    visitor.Field("transition", transition);
    visitor.Field("time", time);
    visitor.Field("_isOpen", _isOpen);
}
