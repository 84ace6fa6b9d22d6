/*
 * Hands a visitor the base component's fields first, then the text, colour and font size by name.
 */
#include "engine/ui/WorldText.h"

#include "engine/FieldVisitor.h"

namespace engine {

void WorldText::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("color", color_);
    visitor.Field("fontSize", fontSize_);
}

}  // namespace engine
