#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Component.h"

namespace engine {

/// Fades everything drawn on its object and below it: the graphics' alphas are multiplied by
/// the alpha of every canvas group above them.
class CanvasGroup final : public Component {
public:
    /// In [0, 1]; 1 by default. Values outside are clamped; NaN is ignored.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
