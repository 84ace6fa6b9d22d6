#include "ui/StateChange/ChangeStateOnEvent.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/Utility/SetUpError.h"

void ChangeStateOnEvent::OnEnable() {
    if (!event_.Join(_event.Get(),
                     engine::Delegate<>::Bind<&ChangeStateOnEvent::ScheduleStateChange>(this))) {
        SetUpError::Log(*this, "ChangeStateOnEvent", "has no event");
    }
    if (!cancelEvent_.Join(
            _cancelEvent.Get(),
            engine::Delegate<>::Bind<&ChangeStateOnEvent::CancelStateChange>(this))) {
        SetUpError::Log(*this, "ChangeStateOnEvent", "has no cancel event");
    }
}

void ChangeStateOnEvent::OnDisable() {
    event_.Leave();
    cancelEvent_.Leave();
}

void ChangeStateOnEvent::ScheduleStateChange() {
    CancelStateChange();
    // A delay that is not a number would never fall due and would hold up the timers behind it.
    const double delay = std::isnan(_delay) ? 0.0 : static_cast<double>(_delay);
    // Bound to the component itself, not only its object: destroying either drops the call,
    // so it never runs the code of a component that is gone.
    pendingCall = GetWorld().GetScheduler().CallDelayed(
        delay, [this] { SelectState(); }, engine::RefBase(this));
}

void ChangeStateOnEvent::CancelStateChange() { GetWorld().GetScheduler().Kill(pendingCall); }

void ChangeStateOnEvent::SelectState() {
    // Looked up when the call runs: the state is whatever the scene holds by then.
    if (Trelk::Systems::UI::UIState* state = _state.Get()) {
        state->Select();
    } else {
        SetUpError::Log(*this, "ChangeStateOnEvent", "has no state to select");
    }
}

void ChangeStateOnEvent::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_event", _event);
    visitor.Field("_cancelEvent", _cancelEvent);
    visitor.Field("_state", _state);
    visitor.Field("_delay", _delay);
}
