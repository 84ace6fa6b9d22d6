/*
 * Passes a canvas group's alpha to field visitors, after the base component's fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/FieldVisitor.h"

namespace engine {

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("alpha", alpha_);
}

}  // namespace engine
