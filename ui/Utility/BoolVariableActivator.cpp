#include "ui/Utility/BoolVariableActivator.h"

#include "engine/Delegate.h"
#include "engine/World.h"
#include "ui/Behaviours/UIBehaviour.h"
#include "ui/StateMachine/UIState.h"
#include "ui/Utility/SetUpError.h"

namespace Trelk::Systems::Utility {

void BoolVariableActivator::OnEnable() {
    Core::ReactiveVariables::BoolVariable* variable = _variable.Get();
    if (variable == nullptr) {
        SetUpError::Log(*this, "BoolVariableActivator", "has no variable to follow");
        return;
    }
    Apply(*variable);
    // Applying may deactivate this very object, which disables the activator: subscribe only
    // while still enabled.
    if (!IsActiveAndEnabled()) return;
    changes_.Join(variable, &Core::ReactiveVariables::Variable::onValueChanged,
                  engine::Delegate<>::Bind<&BoolVariableActivator::ApplyValue>(this));
}

void BoolVariableActivator::OnDisable() { changes_.Leave(); }

void BoolVariableActivator::ApplyValue() {
    // Only the variable joined at enable counts; a raise that began before this activator was
    // disabled still calls it, and then finds nothing to follow.
    if (engine::Object* joined = changes_.Owner()) {
        Apply(*static_cast<const Core::ReactiveVariables::BoolVariable*>(joined));
    }
}

void BoolVariableActivator::Apply(const Core::ReactiveVariables::BoolVariable& variable) {
    // The value is read anew for every entry: activating an object may run code that
    // assigns the variable.
    for (const engine::Ref<engine::SceneObject>& entry : _activeObjects) {
        if (engine::SceneObject* object = entry.Get()) object->SetActive(variable.Value());
    }
    for (const engine::Ref<engine::SceneObject>& entry : _inactiveObjects) {
        if (engine::SceneObject* object = entry.Get()) object->SetActive(!variable.Value());
    }
    ReselectStateDelayed();
}

void BoolVariableActivator::ReselectStateDelayed() {
    // Not cancelled by disabling, but bound to the activator: once it is destroyed the call is
    // dropped instead of running into a freed component.
    GetWorld().GetScheduler().CallDelayed(
        kReselectDelaySeconds, [this] { ReselectState(); }, engine::RefBase(this));
}

void BoolVariableActivator::ReselectState() {
    // Inactive objects count too: the activator may have hidden its own branch of the screen.
    UIBehaviour* behaviour = GetSceneObject().GetComponentInParent<UIBehaviour>(true);
    if (behaviour == nullptr) {
        SetUpError::Log(*this, "BoolVariableActivator",
                        "has no screen above it whose state it could select again");
        return;
    }
    // A closed screen has no state of its own to select again.
    if (Systems::UI::UIState* state = behaviour->currentActiveState.Get()) state->Select();
}

void BoolVariableActivator::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("_variable", _variable);
    visitor.Field("_activeObjects", _activeObjects);
    visitor.Field("_inactiveObjects", _inactiveObjects);
}

}  // namespace Trelk::Systems::Utility
