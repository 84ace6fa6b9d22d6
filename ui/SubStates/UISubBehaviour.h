#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Trelk::Systems::UI {

class UISubState;

/// Marks content that belongs to one or more sub-states: while enabled, the behaviour is
/// registered in the registry of each of its sub-states, which then show or hide its content
/// object when the machine's sub-state changes. Registering shows and hides nothing.
class UISubBehaviour : public engine::Component {
public:
    /// The object shown and hidden (serialized; set on the component).
    engine::Ref<engine::SceneObject> content;
    /// The sub-states under which the content shows (serialized; set on the component).
    std::vector<engine::Ref<UISubState>> activeSubStates;
    /// True after the content was last shown, false after it was last hidden; not changed by
    /// enabling or disabling (serialized; false unless set on the component).
    bool isOpen = false;

    /// Activates the content object (a missing one is a set-up error and is skipped), then
    /// runs Opened.
    void ActivateContent();
    /// Deactivates the content object (skipped when missing), then runs Closed.
    void DeactivateContent();

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// Runs after the content was hidden; sets isOpen to false. Overrides call it.
    virtual void Closed() { isOpen = false; }
    /// Unregisters from the sub-states it registered in at enable, in that order.
    void OnDisable() override;
    /// Runs after the content was shown; sets isOpen to true. Overrides call it.
    virtual void Opened() { isOpen = true; }
    /// Registers in every sub-state of activeSubStates, in list order.
    void OnEnable() override;

private:
    // The sub-states registered in at enable, so disabling leaves no entry behind even when
    // activeSubStates changed in between.
    std::vector<engine::Ref<UISubState>> registeredIn_;
};

}  // namespace Trelk::Systems::UI
