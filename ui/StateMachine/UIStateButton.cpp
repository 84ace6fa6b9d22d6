#include "ui/StateMachine/UIStateButton.h"

#include "core/Logging/LogHelper.h"
#include "ui/StateMachine/UIState.h"

namespace Trelk::Systems::UI {

void UIStateButton::OnClick() {
    Core::UIElements::ButtonElement::OnClick();
    if (UIState* state = _state.Get()) {
        state->Select();
    } else {
        LogHelper::LogError(
            "UIStateButton on " + GetSceneObject().Name() + " has no state to select", "", 0);
    }
}

void UIStateButton::VisitFields(engine::FieldVisitor& visitor) {
    Core::UIElements::ButtonElement::VisitFields(visitor);
    visitor.Field("_state", _state);
}

}  // namespace Trelk::Systems::UI
