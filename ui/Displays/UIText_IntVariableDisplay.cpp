/*
 * Writes a label and an integer to a UI text and restarts an optional animation with it. Enable,
 * Start and the variable's notifications all lead to UpdateText, which reads the value afresh, so
 * no caller passes a number along.
 */
#include "ui/Displays/UIText_IntVariableDisplay.h"

#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "ui/Displays/NumberText.h"
#include "ui/Utility/SetUpError.h"

using Trelk::Systems::Core::ReactiveVariables::Variable;

void UIText_IntVariableDisplay::OnEnable() {
    if (!subscription_.Join(
            _variable.Get(), &Variable::onValueChanged,
            engine::Delegate<>::Bind<&UIText_IntVariableDisplay::UpdateText>(this))) {
        SetUpError::Log(*this, "UIText_IntVariableDisplay", "has no variable to show");
        return;
    }
    // Notifications are not received while disabled, so the text may be out of date by now; this
    // write catches up without waiting for the next change.
    UpdateText();
}

void UIText_IntVariableDisplay::Start() { UpdateText(); }

void UIText_IntVariableDisplay::OnDisable() { subscription_.Leave(); }

void UIText_IntVariableDisplay::UpdateText() {
    const auto* variable = _variable.Get();
    if (variable == nullptr) return;  // reported at enable
    engine::Text* target = ThisText();
    if (target == nullptr) {
        SetUpError::Log(*this, "UIText_IntVariableDisplay", "has no UI text to write to");
        return;
    }
    // One string per update: sized once, then filled.
    const std::string number = NumberText::Decimal(variable->Value());
    std::string text;
    // No room for a separator: "Lives: " and -3 need 7 + 2 = 9 characters, and the space has to be
    // part of _context.
    text.reserve(_context.size() + number.size());
    text.append(_context).append(number);
    target->SetText(std::move(text));
    // Reached only after a write. The new text is not compared with the old one, so a notification
    // with an unchanged value replays the animation too.
    if (engine::TweenAnimation* animation = _onChangeAnimation.Get()) {
        // Rewinding first makes a change that arrives in mid-play start the animation over.
        animation->Rewind();
        animation->PlayForward();
    }
}

void UIText_IntVariableDisplay::VisitFields(engine::FieldVisitor& visitor) {
    TextElement::VisitFields(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_context", _context);
    visitor.Field("_onChangeAnimation", _onChangeAnimation);
}
