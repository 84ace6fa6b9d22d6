#pragma once

#include "engine/Component.h"
#include "engine/FieldVisitor.h"

namespace Trelk::Systems::UI {

/// Base of the screen components below a screen behaviour: the screen calls Activated when it
/// opens and Deactivated when it closes, on every such component it collected at its last
/// enable (inactive objects included), in hierarchy order.
class UIBehaviour_Component : public engine::Component {
public:
    /// True after Activated, false after Deactivated (serialized; false unless set). Nothing in
    /// the system reads it.
    bool isActive = false;

    /// The screen closed. Overrides call the base.
    virtual void Deactivated() { isActive = false; }
    /// The screen opened. Overrides call the base.
    virtual void Activated() { isActive = true; }

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("isActive", isActive);
    }
};

}  // namespace Trelk::Systems::UI
