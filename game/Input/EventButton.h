#pragma once

#include "core/Events/SimpleEvent.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "ui/UIElements/ButtonElement.h"

/// The simplest button of the interface: each click of its UI button raises its event asset
/// once. Without an event asset a click logs the set-up error and raises nothing. Main thread
/// only.
class EventButton : public Trelk::Systems::Core::UIElements::ButtonElement {
public:
    /// Raised once per click. Serialized; set on the component.
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _event;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    /// The base OnClick, then Invoke on `_event`.
    void OnClick() override;
};
