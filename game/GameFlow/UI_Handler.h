#pragma once

#include "core/Events/SimpleEvent.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "ui/StateMachine/UIState.h"

namespace trelk_game::Scripts {

/// Turns the three level events into screen changes while enabled: the level-started event of
/// the spawner selects the gameplay state, the level-done event of the gameplay level the
/// level-complete state, the level-failed event of the cars the level-failed state; each raise
/// selects its state once (what selecting the current state again does is the state machine's
/// rule). While disabled the events change no screen.
///
/// Set-up errors are logged: a missing event when the component is enabled (once for its
/// life), a missing state each time it would be selected. Main thread only.
class UI_Handler : public engine::Component {
public:
    /// Raised by the spawner after every spawn. Serialized, like every field here.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelStarted_Event;
    /// The level-done event of the gameplay level.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelComplete_Event;
    /// The level-failed event of the cars.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _levelFailed_Event;
    /// Screen state while a level is played.
    engine::Ref<Trelk::Systems::UI::UIState> _gameplay_State;
    /// Screen state after a completed level.
    engine::Ref<Trelk::Systems::UI::UIState> _levelComplete_State;
    /// Screen state after a failed level.
    engine::Ref<Trelk::Systems::UI::UIState> _levelFailed_State;

    /// Selects the gameplay state.
    void ShowGameplay();
    /// Selects the level-complete state.
    void ShowLevelComplete();
    /// Selects the level-failed state.
    void ShowLevelFailed();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using SimpleEvent = Trelk::Systems::Core::Events::SimpleEvent;
    void Select(const engine::Ref<Trelk::Systems::UI::UIState>& state, const char* field);

    // The events listened to since enable; disable leaves these very ones.
    engine::Ref<SimpleEvent> startedHeard_;
    engine::Ref<SimpleEvent> completeHeard_;
    engine::Ref<SimpleEvent> failedHeard_;
    bool reportedMissing_ = false;
};

}  // namespace trelk_game::Scripts
