/*
 * Passes the picture's file name and pixel size to a field visitor, after the base asset's fields.
 */
#include "engine/ui/Sprite.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Sprite::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    visitor.Field("imageFile", imageFile_);
    visitor.Field("width", width_);
    visitor.Field("height", height_);
}

}  // namespace engine
