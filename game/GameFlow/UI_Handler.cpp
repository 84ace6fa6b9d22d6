/*
 * Links three level events to three UI states through listeners that last from enable to disable.
 * OnEnable takes a copy of each serialized event reference and adds a listener to those that
 * resolve; OnDisable works from the copies alone. Each listener passes its state, with the field's
 * name for the error text, to Select, where the state is either selected or reported as absent.
 */
#include "game/GameFlow/UI_Handler.h"

#include <string>

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"

namespace trelk_game::Scripts {

void UI_Handler::OnEnable() {
    // Copies keep the pairing right: if a serialized field is reassigned while enabled, the
    // listener is still removed from the event it was added to.
    startedHeard_ = _levelStarted_Event;
    completeHeard_ = _levelComplete_Event;
    failedHeard_ = _levelFailed_Event;
    const struct {
        SimpleEvent* event;
        const char* field;
    } events[] = {{startedHeard_.Get(), "_levelStarted_Event"},
                  {completeHeard_.Get(), "_levelComplete_Event"},
                  {failedHeard_.Get(), "_levelFailed_Event"}};
    for (const auto& e : events) {
        if (e.event == nullptr && !reportedMissing_) {
            LogHelper::LogError("UI_Handler on '" + GetSceneObject().Name() + "' has no " +
                                    e.field + "; that event changes no screen",
                                "", 0);
        }
    }
    // Set after the loop rather than inside it, so two missing events both get their own message
    // on the first enable.
    reportedMissing_ = true;
    if (auto* e = startedHeard_.Get()) e->AddListener<&UI_Handler::ShowGameplay>(this);
    if (auto* e = completeHeard_.Get()) e->AddListener<&UI_Handler::ShowLevelComplete>(this);
    if (auto* e = failedHeard_.Get()) e->AddListener<&UI_Handler::ShowLevelFailed>(this);
}

void UI_Handler::OnDisable() {
    if (auto* e = startedHeard_.Get()) e->RemoveListener<&UI_Handler::ShowGameplay>(this);
    if (auto* e = completeHeard_.Get()) e->RemoveListener<&UI_Handler::ShowLevelComplete>(this);
    if (auto* e = failedHeard_.Get()) e->RemoveListener<&UI_Handler::ShowLevelFailed>(this);
    startedHeard_ = nullptr;
    completeHeard_ = nullptr;
    failedHeard_ = nullptr;
}

void UI_Handler::ShowGameplay() { Select(_gameplay_State, "_gameplay_State"); }

void UI_Handler::ShowLevelComplete() { Select(_levelComplete_State, "_levelComplete_State"); }

void UI_Handler::ShowLevelFailed() { Select(_levelFailed_State, "_levelFailed_State"); }

// The state is resolved on each call instead of at enable, so a state assigned later takes effect
// at the next event.
void UI_Handler::Select(const engine::Ref<Trelk::Systems::UI::UIState>& state, const char* field) {
    if (Trelk::Systems::UI::UIState* s = state.Get()) {
        s->Select();
    } else {
        LogHelper::LogError("UI_Handler on '" + GetSceneObject().Name() + "' has no " +
                                std::string(field) + " to select",
                            "", 0);
    }
}

void UI_Handler::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    // The listener copies and the report flag are run-time data and are not visited.
    visitor.Field("_levelStarted_Event", _levelStarted_Event);
    visitor.Field("_levelComplete_Event", _levelComplete_Event);
    visitor.Field("_levelFailed_Event", _levelFailed_Event);
    visitor.Field("_gameplay_State", _gameplay_State);
    visitor.Field("_levelComplete_State", _levelComplete_State);
    visitor.Field("_levelFailed_State", _levelFailed_State);
}

}  // namespace trelk_game::Scripts
