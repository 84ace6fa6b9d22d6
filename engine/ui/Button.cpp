/*
 * Raises onClick for pointer clicks and direct calls through one shared check, so both obey the
 * same conditions.
 */
#include "engine/ui/Button.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Button::Click() {
    if (interactable_ && IsActiveAndEnabled()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("interactable", interactable_);
}

}  // namespace engine
