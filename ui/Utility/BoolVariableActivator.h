#pragma once

#include <vector>

#include "core/ReactiveVariables/Variables.h"
#include "engine/CallbackSubscription.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Trelk::Systems::Utility {

/// Shows one group of objects and hides another by a bool variable, following every assignment
/// of the variable while enabled, and 0.01 s after each update re-selects the current state of
/// the screen it sits in, so screens on objects it has just shown catch up with that state.
///
/// Rules:
///  - Enabling applies the current value at once, then subscribes to the variable; disabling
///    leaves the variable it subscribed to and changes no object.
///  - Applying makes each object of _activeObjects active exactly when the value is true, then
///    each of _inactiveObjects active exactly when it is false (an object in both ends as the
///    second array decides); empty entries are skipped. Every application schedules one
///    re-selection of its own.
///  - The re-selection runs even when the activator was disabled meanwhile, but not once it was
///    destroyed. It selects the currentActiveState of the nearest UIBehaviour on this object or
///    its ancestors; a closed screen has none and nothing is selected.
///  - Without a variable there is nothing to follow: enabling logs the set-up error and changes
///    nothing.
class BoolVariableActivator : public engine::Component {
public:
    /// Seconds between an application and its re-selection.
    static constexpr double kReselectDelaySeconds = 0.01;

    // Set on the component (serialized).
    /// The variable followed.
    engine::Ref<Core::ReactiveVariables::BoolVariable> _variable;
    /// Shown while the variable is true, hidden while it is false.
    std::vector<engine::Ref<engine::SceneObject>> _activeObjects;
    /// Shown while the variable is false, hidden while it is true.
    std::vector<engine::Ref<engine::SceneObject>> _inactiveObjects;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Applies the value of the variable joined at enable, if still joined.
    void ApplyValue();
    void Apply(const Core::ReactiveVariables::BoolVariable& variable);
    void ReselectStateDelayed();
    void ReselectState();

    // The changes of the variable followed now (a BoolVariable), left at disable even if
    // _variable changed in between.
    engine::CallbackSubscription<> changes_;
};

}  // namespace Trelk::Systems::Utility
