#pragma once

#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "ui/UIElements/ButtonElement.h"

namespace Trelk::Systems::UI {

class UIState;

/// A button that selects its screen state when clicked.
class UIStateButton : public Core::UIElements::ButtonElement {
public:
    /// The state to select (serialized; set on the component). Without one a click is logged
    /// as the scene's set-up error, as for a state without a machine.
    engine::Ref<UIState> _state;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The base OnClick, then Select of _state.
    void OnClick() override;
};

}  // namespace Trelk::Systems::UI
