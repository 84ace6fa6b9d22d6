/*
 * Adds one step to the base button's click: once the base handling is done, the referenced event
 * is invoked, or an error is logged if there is none.
 */
#include "game/Input/EventButton.h"

#include "core/Logging/LogHelper.h"
#include "engine/SceneObject.h"

void EventButton::OnClick() {
    ButtonElement::OnClick();
    if (auto* event = _event.Get()) {
        event->Invoke();
    } else {
        LogHelper::LogError(
            "EventButton on '" + GetSceneObject().Name() + "' has no event; the click is lost", "",
            0);
    }
}

void EventButton::VisitFields(engine::FieldVisitor& visitor) {
    ButtonElement::VisitFields(visitor);
    visitor.Field("_event", _event);
}
