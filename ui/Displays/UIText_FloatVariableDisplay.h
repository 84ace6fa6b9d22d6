#pragma once

#include <string>

#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackSubscription.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "ui/UIElements/TextElement.h"

/// Shows a float variable on the UI text of its own object as `_context`, one space and the
/// number (NumberText::General), or the bare number when `_context` is empty. Written once when
/// it starts, then on every change notification while enabled; re-enabling does not write.
class UIText_FloatVariableDisplay : public Trelk::Systems::Core::UIElements::TextElement {
public:
    /// The value shown (serialized; set on the component).
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::FloatVariable> _variable;
    /// The label in front of the number, taken as it is (braces are not read); may be empty
    /// (serialized; set on the component).
    std::string _context;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Listens to the variable's changes; a missing variable is logged as a set-up error.
    void OnEnable() override;
    /// Writes the text once.
    void Start() override;
    /// Stops listening to the variable listened to at enable.
    void OnDisable() override;

private:
    void UpdateText();

    engine::CallbackSubscription<> subscription_;
};
