#pragma once

#include <string>

#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackSubscription.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/ui/TweenAnimation.h"
#include "ui/UIElements/TextElement.h"

/// Shows an int variable on the UI text of its own object as `_context` directly followed by
/// the number in decimal, or the bare number when `_context` is empty. Written at every enable,
/// once more when it starts, and on every change notification while enabled; each write
/// replays `_onChangeAnimation` from its start, when there is one.
class UIText_IntVariableDisplay : public Trelk::Systems::Core::UIElements::TextElement {
public:
    /// The value shown (serialized; set on the component).
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::IntVariable> _variable;
    /// The label in front of the number, nothing between them; may be empty (serialized; set
    /// on the component).
    std::string _context;
    /// Optional; rewound to its start state and played forward after each write (serialized;
    /// set on the component).
    engine::Ref<engine::TweenAnimation> _onChangeAnimation;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Listens to the variable's changes, then writes the text; a missing variable is logged as
    /// a set-up error.
    void OnEnable() override;
    /// Writes the text once more.
    void Start() override;
    /// Stops listening to the variable listened to at enable.
    void OnDisable() override;

private:
    void UpdateText();

    engine::CallbackSubscription<> subscription_;
};
