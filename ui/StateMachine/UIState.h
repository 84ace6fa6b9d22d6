#pragma once

#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"

namespace Trelk::Systems::UI {

class UISystem;
class UISubState;

/// One screen state of a UISystem: an asset that knows its machine and whether it is a popup.
class UIState : public engine::Asset {
public:
    /// The machine this state belongs to (serialized; set on the asset).
    engine::Ref<UISystem> _system;
    /// True for popup states, which remember the state below them (see UISystem).
    bool isPopUp = false;
    /// The sub-states that belong to this state; kept for the scene's editors, read by no code.
    std::vector<engine::Ref<UISubState>> subStates;

    /// Requests this state from its machine. A state without a machine is a set-up error of the
    /// scene: it is logged and nothing else happens.
    void Select();

    void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace Trelk::Systems::UI
