#pragma once

#include "core/Events/EventSubscription.h"
#include "core/Events/SimpleEvent.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "ui/StateMachine/UIState.h"

/// Selects a screen state `_delay` seconds after `_event` is raised, unless `_cancelEvent` is
/// raised first. Only the last of several quick `_event` raises selects, `_delay` seconds after
/// it. The selection goes through UIState::Select, so the machine's popup memory and lock apply.
///
/// Timing rules:
///  - The selection is a delayed call of the World's scheduler, so it never runs inside the
///    raise of `_event`; with `_delay` 0 it runs at the next scheduler step (this frame's when
///    the event is raised before the scheduler steps, else the next frame's).
///  - Disabling the component stops listening but keeps a pending selection; destroying the
///    component (or its scene object) drops it.
///  - The listeners are removed at disable from the very events they were added to at enable,
///    even when the fields were changed meanwhile.
class ChangeStateOnEvent : public engine::Component {
public:
    /// Raising it schedules the selection (serialized; set on the component).
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _event;
    /// Raising it drops a scheduled selection (serialized; set on the component).
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _cancelEvent;
    /// The state selected (serialized; set on the component).
    engine::Ref<Trelk::Systems::UI::UIState> _state;
    /// Seconds of scaled time from `_event` to the selection (serialized); negative counts as
    /// 0, and so does a value that is not a number.
    float _delay = 0.0f;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Listens to `_event`, then to `_cancelEvent`. A missing event is the scene's set-up error:
    /// it is logged and the other one is still listened to.
    void OnEnable() override;
    /// Stops listening to the events listened to at enable; a pending selection stays.
    void OnDisable() override;

private:
    void ScheduleStateChange();
    void CancelStateChange();
    void SelectState();

    // The call scheduled last; the empty handle before the first one. Not serialized.
    engine::TaskHandle pendingCall;
    // The events the listeners were added to at enable.
    Trelk::Systems::Core::Events::EventSubscription<> event_;
    Trelk::Systems::Core::Events::EventSubscription<> cancelEvent_;
};
