/*
 * Keeps a component listed in the registries of its sub-states while it is enabled. Those
 * sub-states call back into ActivateContent and DeactivateContent, which switch the content object
 * first and run the Opened or Closed hook after it.
 */
#include "ui/SubStates/UISubBehaviour.h"

#include "ui/SubStates/UISubState.h"

namespace Trelk::Systems::UI {

void UISubBehaviour::ActivateContent() {
    if (engine::SceneObject* object = content.Get()) object->SetActive(true);
    Opened();
}

void UISubBehaviour::DeactivateContent() {
    if (engine::SceneObject* object = content.Get()) object->SetActive(false);
    Closed();
}

void UISubBehaviour::OnEnable() {
    registeredIn_ = activeSubStates;
    // A sub-state listed twice does no harm: Register ignores the repeat, and the second
    // Unregister finds nothing to erase.
    for (const engine::Ref<UISubState>& ref : registeredIn_) {
        if (UISubState* subState = ref.Get()) subState->Register(*this);
    }
}

void UISubBehaviour::OnDisable() {
    for (const engine::Ref<UISubState>& ref : registeredIn_) {
        if (UISubState* subState = ref.Get()) subState->Unregister(*this);
    }
    registeredIn_.clear();
}

void UISubBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    engine::Component::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("activeSubStates", activeSubStates);
    visitor.Field("isOpen", isOpen);
}

}  // namespace Trelk::Systems::UI
