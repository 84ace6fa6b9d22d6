#include "ui/Displays/UIText_FloatVariableDisplay.h"

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"
#include "ui/Displays/NumberText.h"

void UIText_FloatVariableDisplay::OnEnable() {
    if (!subscription_.Join(
            _variable.Get(),
            engine::Delegate<>::Bind<&UIText_FloatVariableDisplay::UpdateText>(this))) {
        LogHelper::LogError("UIText_FloatVariableDisplay on " + GetSceneObject().Name() +
                                " has no variable to show",
                            "", 0);
    }
}

void UIText_FloatVariableDisplay::Start() { UpdateText(); }

void UIText_FloatVariableDisplay::OnDisable() { subscription_.Leave(); }

void UIText_FloatVariableDisplay::UpdateText() {
    const auto* variable = _variable.Get();
    if (variable == nullptr) return;  // reported at enable
    const std::string number = NumberText::General(variable->Value());
    engine::Text* target = ThisText();
    if (target == nullptr) {
        LogHelper::LogError("UIText_FloatVariableDisplay on " + GetSceneObject().Name() +
                                " has no UI text to write to",
                            "", 0);
        return;
    }
    target->SetText(_context.empty() ? number : _context + " " + number);
}

void UIText_FloatVariableDisplay::VisitFields(engine::FieldVisitor& visitor) {
    TextElement::VisitFields(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_context", _context);
}
