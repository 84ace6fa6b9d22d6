/*
 * Passes a request for a screen state on to the machine that owns it. The state changes nothing in
 * itself here; the switch is left to UISystem::SetState, which receives this asset as the one
 * requested.
 */
#include "ui/StateMachine/UIState.h"

#include "core/Logging/LogHelper.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubState.h"

namespace Trelk::Systems::UI {

void UIState::Select() {
    UISystem* system = _system.Get();
    if (system == nullptr) {
        LogHelper::LogError("UIState " + Name() + " has no UISystem and cannot be selected", "", 0);
        return;
    }
    system->SetState(this);
}

void UIState::VisitFields(engine::FieldVisitor& visitor) {
    engine::Asset::VisitFields(visitor);
    visitor.Field("_system", _system);
    visitor.Field("isPopUp", isPopUp);
    visitor.Field("subStates", subStates);
}

}  // namespace Trelk::Systems::UI
