#pragma once

#include <cstdint>

#include "core/Events/SimpleEvent.h"
#include "engine/Asset.h"
#include "engine/CallbackList.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/ui/PointerEventData.h"

/// The game's shared pointer input: the input areas (InputArea) forward the engine's pointer
/// calls into these callback lists, which anything may subscribe to without being a UI element,
/// and the asset keeps a few counters about the touches. The event data is the engine's record,
/// passed through untouched.
///
/// Its own reactions, subscribed when the asset loads (so they run before the subscribers that
/// come later) and removed when it unloads: a press adds 1 to touchCount and consecutiveTapCount
/// and restarts the tap reset, which sets consecutiveTapCount back to 0 kTapResetDelay seconds
/// after the latest press; a press that brings consecutiveTapCount to 2 sets it to 0 and raises
/// onDoubleTap. So a double tap is a press less than kTapResetDelay after the previous press
/// (releases do not matter), and of four presses 0.1 s apart the second and the fourth are double
/// taps. A release subtracts 1 from touchCount (not clamped: a release after `_awake` cleared the
/// count makes it negative); a drag's begin and end set and clear isDragging; a raise of `_awake`
/// sets touchCount to 0. Unloading removes the reactions and cancels a pending tap reset; the
/// counters keep their values.
///
/// Timing (engine/World.h): PointerInput delivers the pointer calls at the start of the frame
/// after the touch (the Input phase), before the physics steps, Start calls and updates of that
/// frame, so a press reaches every subscriber before anything else of its frame runs. A
/// routine a subscriber starts then runs its first step at once, and one that waits one step
/// resumes in the scheduler step (phase 4) of that same frame. The tap reset is a delayed call
/// of the per-frame segment: it runs in phase 4 of the first frame at or after kTapResetDelay
/// seconds of scaled time from the press, so a press in the frame it falls due still counts as
/// a second tap (phase 1 comes first).
///
/// A subscriber that throws ends the raise of that list (the rule of SafeInvoke) and the
/// engine's pointer routing reports it. Main thread only.
class CustomInput : public engine::Asset {
public:
    /// Seconds after a press at which the tap count falls back to 0.
    static constexpr double kTapResetDelay = 0.25;

    /// Raising it sets touchCount to 0 (consecutiveTapCount keeps its value). Serialized.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _awake;
    /// Every drag movement.
    engine::CallbackList<engine::PointerEventData> onDrag;
    /// A drag began.
    engine::CallbackList<> onBeginDrag;
    /// A drag ended.
    engine::CallbackList<> onEndDrag;
    /// A pointer was released.
    engine::CallbackList<engine::PointerEventData> onPointerUp;
    /// A pointer was pressed.
    engine::CallbackList<engine::PointerEventData> onPointerDown;
    /// A press and release on the area.
    engine::CallbackList<> onClick;
    /// Every second press in quick succession (see above).
    engine::CallbackList<> onDoubleTap;
    /// Presses minus releases since the last reset; may go negative. Serialized.
    int32_t touchCount = 0;
    /// Presses since the last tap reset or double tap. Serialized.
    int32_t consecutiveTapCount = 0;
    /// True between a drag's begin and end. Serialized.
    bool isDragging = false;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBeginDrag();
    void HandleEndDrag();
    void HandlePointerUp(const engine::PointerEventData& data);
    void HandlePointerDown(const engine::PointerEventData& data);
    void ResetTouchCount();
    void ResetTapCount();

    // The pending tap reset.
    engine::TaskHandle _touchResetRoutine;
    // The event the touch-count reset was added to, so unloading leaves that very one.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> subscribedAwake_;
};
