/*
 * Picks the material an image is drawn with, its own or the World's shared default, and passes its
 * references to visitors.
 */
#include "engine/ui/Image.h"

#include "engine/FieldVisitor.h"

namespace engine {

Material& Image::GetMaterial() const {
    if (Material* own = material_.Get()) return *own;
    return Material::DefaultUi(GetWorld());
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("material", material_);
}

}  // namespace engine
