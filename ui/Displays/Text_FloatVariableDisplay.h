#pragma once

#include <string>

#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/ui/WorldText.h"

/// Shows a float variable on the world-space text of its own object, rewritten on every change
/// notification of the variable while enabled. Enabling does not write: the text keeps what the
/// scene gave it until the first notification.
class Text_FloatVariableDisplay : public engine::Component {
public:
    /// The value shown (serialized; set on the component).
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::FloatVariable> _variable;
    /// A composite format pattern in which "{0}" or "{0:format}" stands for the value, with
    /// "{{" and "}}" for literal braces (NumberText::Composite lists the formats); empty shows
    /// the bare number (serialized; set on the component). A malformed pattern is the scene's
    /// set-up error: it is logged at each rewrite and the bare number is shown.
    std::string _context;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The cached text while it lives, else the world-space text on this object (children are
    /// not searched), which is cached; nullptr when there is none.
    engine::WorldText* ThisText();

    /// Listens to the variable's changes; a missing variable is logged as a set-up error.
    void OnEnable() override;
    /// Stops listening to the variable listened to at enable.
    void OnDisable() override;

private:
    void UpdateText();

    engine::Ref<engine::WorldText> cachedText;
    engine::CallbackSubscription<> subscription_;
};
