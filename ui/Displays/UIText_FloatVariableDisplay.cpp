/*
 * Writes a label and a float to a UI text. Start makes the first write and the variable's
 * notifications make the later ones, all through UpdateText, which builds the string anew from the
 * current value and the current _context.
 */
#include "ui/Displays/UIText_FloatVariableDisplay.h"

#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "ui/Displays/NumberText.h"
#include "ui/Utility/SetUpError.h"

using Trelk::Systems::Core::ReactiveVariables::Variable;

void UIText_FloatVariableDisplay::OnEnable() {
    if (!subscription_.Join(
            _variable.Get(), &Variable::onValueChanged,
            engine::Delegate<>::Bind<&UIText_FloatVariableDisplay::UpdateText>(this))) {
        SetUpError::Log(*this, "UIText_FloatVariableDisplay", "has no variable to show");
    }
}

// Needs no check of its own: without a variable UpdateText returns before touching the text. A
// value that changed while the component was disabled stays unseen until the next notification.
void UIText_FloatVariableDisplay::Start() { UpdateText(); }

void UIText_FloatVariableDisplay::OnDisable() { subscription_.Leave(); }

void UIText_FloatVariableDisplay::UpdateText() {
    const auto* variable = _variable.Get();
    if (variable == nullptr) return;  // reported at enable
    const std::string number = NumberText::General(variable->Value());
    engine::Text* target = ThisText();
    if (target == nullptr) {
        SetUpError::Log(*this, "UIText_FloatVariableDisplay", "has no UI text to write to");
        return;
    }
    // Kept apart from the joined form below, which would put a space in front of the bare number.
    if (_context.empty()) {
        target->SetText(number);
        return;
    }
    // One string per update: sized once, then filled.
    std::string text;
    // The 1 is the separating space: "Speed" and "2.5" need 5 + 1 + 3 = 9 characters for "Speed
    // 2.5".
    text.reserve(_context.size() + 1 + number.size());
    text.append(_context).append(" ").append(number);
    target->SetText(std::move(text));
}

void UIText_FloatVariableDisplay::VisitFields(engine::FieldVisitor& visitor) {
    TextElement::VisitFields(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_context", _context);
}
