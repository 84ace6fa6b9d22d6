/*
 * Ties a graphic to its object's RectTransform, whose graphic_ slot holds one graphic at a time.
 * The slot is claimed on waking, where the first graphic to wake wins, and given up on
 * destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/FieldVisitor.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(&GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->RootCanvas() : nullptr;
}

void Graphic::Awake() {
    RectTransform* rect = GetRectTransform();
    const std::string& name = GetSceneObject().Name();
    if (rect == nullptr) {
        GetWorld().GetLog().Error("A graphic on '" + name +
                                  "' needs a RectTransform; it is neither drawn nor hit");
    } else if (rect->graphic_ != nullptr && rect->graphic_ != this) {
        GetWorld().GetLog().Error("'" + name +
                                  "' already has a graphic; a second one is neither drawn nor hit");
    } else {
        rect->graphic_ = this;
    }
}

void Graphic::OnDestroy() {
    // A graphic that was refused the slot must leave it alone, or destroying it would unregister
    // the one that holds it.
    if (RectTransform* rect = GetRectTransform(); rect != nullptr && rect->graphic_ == this) {
        rect->graphic_ = nullptr;
    }
}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("color", color_);
    visitor.Field("raycastTarget", raycastTarget_);
}

}  // namespace engine
