#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("alpha", alpha_);
}

}  // namespace engine
