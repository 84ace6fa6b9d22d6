/*
 * Turns change notifications of a float variable into rewrites of a world-space text. Enabling
 * binds UpdateText to the variable through the subscription and disabling unbinds it. In between,
 * UpdateText reads the value, has NumberText format it, and only then asks ThisText for the
 * target, so a bad pattern is logged even when there is no text to write to.
 */
#include "ui/Displays/Text_FloatVariableDisplay.h"

#include <optional>
#include <utility>

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"
#include "ui/Displays/NumberText.h"
#include "ui/Utility/SetUpError.h"

using Trelk::Systems::Core::ReactiveVariables::Variable;

engine::WorldText* Text_FloatVariableDisplay::ThisText() {
    // Once the cached text is gone this yields nullptr and the search below runs again, so a
    // replacement on the same object is picked up. A failed search is not remembered either.
    if (engine::WorldText* text = cachedText.Get()) return text;
    cachedText = GetSceneObject().GetComponent<engine::WorldText>();
    return cachedText.Get();
}

void Text_FloatVariableDisplay::OnEnable() {
    if (!subscription_.Join(
            _variable.Get(), &Variable::onValueChanged,
            engine::Delegate<>::Bind<&Text_FloatVariableDisplay::UpdateText>(this))) {
        SetUpError::Log(*this, "Text_FloatVariableDisplay", "has no variable to show");
    }
}

void Text_FloatVariableDisplay::OnDisable() { subscription_.Leave(); }

void Text_FloatVariableDisplay::UpdateText() {
    // The value is read from the field, as the scene wires it now; a variable missing there was
    // reported at enable and leaves nothing to show.
    const auto* variable = _variable.Get();
    if (variable == nullptr) return;
    const float value = variable->Value();
    std::string text;
    // Handled apart because Composite would accept an empty pattern and return an empty text,
    // hiding the number.
    if (_context.empty()) {
        text = NumberText::General(value);
    } else if (std::optional<std::string> formatted = NumberText::Composite(_context, value)) {
        // With "{0:F1} m" as _context, a value of 1.25 arrives here as "1.3 m".
        text = std::move(*formatted);
    } else {
        // A bad pattern must not end the notification: the variable's other listeners still run.
        LogHelper::LogError("Text_FloatVariableDisplay on " + GetSceneObject().Name() + ": \"" +
                                _context +
                                "\" is not a valid format pattern; showing the bare number",
                            "", 0);
        text = NumberText::General(value);
    }
    if (engine::WorldText* target = ThisText()) {
        target->SetText(std::move(text));
    } else {
        SetUpError::Log(*this, "Text_FloatVariableDisplay", "has no world-space text to write to");
    }
}

void Text_FloatVariableDisplay::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_context", _context);
}
