/*
 * Acts as the first listener of its own callback lists: OnEnable subscribes private handlers to
 * the lists that input areas raise, and these maintain the touch, tap and drag state. Two presses
 * close together make HandlePointerDown raise onDoubleTap, while a scheduled call to ResetTapCount
 * separates slower ones. OnDisable undoes each subscription and drops the pending call.
 */
#include "game/Input/CustomInput.h"

#include "core/Logging/ActionExtensions.h"
#include "engine/Delegate.h"
#include "engine/World.h"

namespace {

using Data = engine::PointerEventData;

}  // namespace

void CustomInput::OnEnable() {
    onBeginDrag.Subscribe(engine::Delegate<>::Bind<&CustomInput::HandleBeginDrag>(this));
    onEndDrag.Subscribe(engine::Delegate<>::Bind<&CustomInput::HandleEndDrag>(this));
    onPointerDown.Subscribe(engine::Delegate<Data>::Bind<&CustomInput::HandlePointerDown>(this));
    onPointerUp.Subscribe(engine::Delegate<Data>::Bind<&CustomInput::HandlePointerUp>(this));
    // The copy lets OnDisable remove the listener from this event even if _awake is reassigned
    // meanwhile.
    subscribedAwake_ = _awake;
    if (auto* awake = subscribedAwake_.Get()) {
        awake->AddListener<&CustomInput::ResetTouchCount>(this);
    }
}

void CustomInput::OnDisable() {
    onBeginDrag.Unsubscribe(engine::Delegate<>::Bind<&CustomInput::HandleBeginDrag>(this));
    onEndDrag.Unsubscribe(engine::Delegate<>::Bind<&CustomInput::HandleEndDrag>(this));
    onPointerDown.Unsubscribe(engine::Delegate<Data>::Bind<&CustomInput::HandlePointerDown>(this));
    onPointerUp.Unsubscribe(engine::Delegate<Data>::Bind<&CustomInput::HandlePointerUp>(this));
    if (auto* awake = subscribedAwake_.Get()) {
        awake->RemoveListener<&CustomInput::ResetTouchCount>(this);
    }
    subscribedAwake_ = nullptr;
    GetWorld().GetScheduler().Kill(_touchResetRoutine);
    _touchResetRoutine = {};
}

void CustomInput::HandleBeginDrag() { isDragging = true; }

void CustomInput::HandleEndDrag() { isDragging = false; }

void CustomInput::HandlePointerUp(const Data& /*data*/) { --touchCount; }

void CustomInput::ResetTouchCount() { touchCount = 0; }

void CustomInput::ResetTapCount() { consecutiveTapCount = 0; }

void CustomInput::HandlePointerDown(const Data& /*data*/) {
    ++touchCount;
    ++consecutiveTapCount;
    engine::Scheduler& scheduler = GetWorld().GetScheduler();
    // Without this, an older reset could split a later pair. For presses at 0, 0.20, 0.24 and 0.30
    // s, the reset due at 0.25 s would clear the third press, and the fourth would no longer make
    // a double tap.
    scheduler.Kill(_touchResetRoutine);
    // Bound to the asset itself (no scene object owns it), so a reset can never outlive it.
    _touchResetRoutine = scheduler.CallDelayed(
        kTapResetDelay, [this] { ResetTapCount(); }, engine::RefBase(this));
    if (consecutiveTapCount >= 2) {
        // Cleared before the raise, so a subscriber that throws cannot leave the count at 2, and
        // the next press starts a new pair.
        consecutiveTapCount = 0;
        ActionExtensions::SafeInvoke(onDoubleTap);
    }
}

void CustomInput::VisitFields(engine::FieldVisitor& visitor) {
    engine::Asset::VisitFields(visitor);
    visitor.Field("_awake", _awake);
    visitor.Field("touchCount", touchCount);
    visitor.Field("consecutiveTapCount", consecutiveTapCount);
    visitor.Field("isDragging", isDragging);
}
