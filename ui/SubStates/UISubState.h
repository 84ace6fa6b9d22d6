#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Asset.h"
#include "engine/CallbackSubscription.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

namespace Trelk::Systems::UI {

class UISystem;
class UISubBehaviour;

/// One entry of a sub-state's registry: a behaviour and the sibling index it had when it
/// registered.
struct SubBehaviourEntry {
    engine::Ref<UISubBehaviour> behaviour;
    int32_t siblingIndex = 0;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("behaviour", behaviour);
        visitor.Field("siblingIndex", siblingIndex);
    }
};

/// A sub-state of a screen: an asset whose registry holds the content behaviours that belong
/// to it. When its machine's sub-state changes, the new current sub-state shows the content of
/// all its behaviours and every other one hides its own, at once. Main thread only.
class UISubState : public engine::Asset {
public:
    /// The machine whose sub-state changes this asset follows (serialized; set on the asset).
    engine::Ref<UISystem> _system;
    /// The registry, keyed by behaviour, in registration order (serialized with the asset).
    std::vector<SubBehaviourEntry> subBehaviours;

    /// Adds `behaviour` with its current sibling index; a registered behaviour keeps its entry
    /// and its first index.
    void Register(UISubBehaviour& behaviour);
    /// Removes the entry of `behaviour`, if any.
    void Unregister(const UISubBehaviour& behaviour);
    /// Removes every entry.
    void ClearBehaviours() { subBehaviours.clear(); }
    /// Shows the content of every registered behaviour when `changed` is this asset, else hides
    /// it. Walks the registry as it was when the call began, so behaviours that register or
    /// unregister meanwhile are safe; a behaviour destroyed meanwhile is skipped.
    void OnSubStateChanged(UISubState* changed);

    /// True when the registry holds at least one behaviour.
    bool Active() const { return !subBehaviours.empty(); }
    /// The smallest sibling index in the registry; the largest int32 when it is empty.
    int32_t FirstActiveIndex() const;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Subscribes OnSubStateChanged to the machine's onSubStateChanged.
    void OnEnable() override;
    /// Unsubscribes from the machine subscribed to at enable, even if _system changed since.
    void OnDisable() override;

private:
    // The sub-state changes of the machine followed since enable.
    engine::CallbackSubscription<UISubState*> subStateChanges_;
};

}  // namespace Trelk::Systems::UI
