/*
 * Turns each sub-state change of the machine into calls that show or hide the content of the
 * registered behaviours. Behaviours enter and leave the registry themselves as they are enabled
 * and disabled, while the asset listens to the machine between its own OnEnable and OnDisable.
 */
#include "ui/SubStates/UISubState.h"

#include <algorithm>

#include "engine/Transform.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubBehaviour.h"

namespace Trelk::Systems::UI {

void UISubState::Register(UISubBehaviour& behaviour) {
    for (const SubBehaviourEntry& entry : subBehaviours) {
        if (entry.behaviour.Get() == &behaviour) return;
    }
    // Read once, so a later reordering of the siblings does not reach FirstActiveIndex until the
    // behaviour registers anew.
    const auto index = static_cast<int32_t>(behaviour.GetTransform().SiblingIndex());
    subBehaviours.push_back({&behaviour, index});
}

void UISubState::Unregister(const UISubBehaviour& behaviour) {
    std::erase_if(subBehaviours, [&](const SubBehaviourEntry& entry) {
        return entry.behaviour.Get() == &behaviour;
    });
}

void UISubState::OnSubStateChanged(UISubState* changed) {
    // A snapshot: showing or hiding content enables and disables behaviours, which register and
    // unregister themselves in this very list.
    std::vector<engine::Ref<UISubBehaviour>> snapshot;
    snapshot.reserve(subBehaviours.size());
    for (const SubBehaviourEntry& entry : subBehaviours) snapshot.push_back(entry.behaviour);
    // A null `changed` equals no asset, so SetSubState(nullptr) makes each subscribed sub-state
    // hide its content.
    const bool show = changed == this;
    for (const engine::Ref<UISubBehaviour>& ref : snapshot) {
        // A behaviour that unregistered after the copy was made but still lives gets its call all
        // the same.
        UISubBehaviour* behaviour = ref.Get();
        if (behaviour == nullptr) continue;
        if (show) {
            behaviour->ActivateContent();
        } else {
            behaviour->DeactivateContent();
        }
    }
}

int32_t UISubState::FirstActiveIndex() const {
    // Indices 4, 2 and 7 take the minimum from 4 to 2, where it stays.
    int32_t first = std::numeric_limits<int32_t>::max();
    for (const SubBehaviourEntry& entry : subBehaviours)
        first = std::min(first, entry.siblingIndex);
    return first;
}

void UISubState::OnEnable() {
    // A sub-state without a machine is a set-up error of the scene; it then follows nothing.
    subStateChanges_.Join(
        _system.Get(), &UISystem::onSubStateChanged,
        engine::Delegate<UISubState*>::Bind<&UISubState::OnSubStateChanged>(this));
}

void UISubState::OnDisable() { subStateChanges_.Leave(); }

void UISubState::VisitFields(engine::FieldVisitor& visitor) {
    engine::Asset::VisitFields(visitor);
    visitor.Field("_system", _system);
    visitor.Field("subBehaviours", subBehaviours);
}

}  // namespace Trelk::Systems::UI
