/*
 * Makes a button click request a screen state through UIState::Select.
 */
#include "ui/StateMachine/UIStateButton.h"

#include "ui/StateMachine/UIState.h"
#include "ui/Utility/SetUpError.h"

namespace Trelk::Systems::UI {

void UIStateButton::OnClick() {
    // The base reaction comes first, so it runs even when no state is set and the click ends in
    // the logged error.
    Core::UIElements::ButtonElement::OnClick();
    if (UIState* state = _state.Get()) {
        state->Select();
    } else {
        SetUpError::Log(*this, "UIStateButton", "has no state to select");
    }
}

void UIStateButton::VisitFields(engine::FieldVisitor& visitor) {
    Core::UIElements::ButtonElement::VisitFields(visitor);
    visitor.Field("_state", _state);
}

}  // namespace Trelk::Systems::UI
