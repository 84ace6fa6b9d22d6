/*
 * Keeps a slider's value within its range and mirrors it in the fill rectangle's anchors. Every
 * setter here ends in Apply, which limits the value, stores it, updates the fill and then notifies
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Apply(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Apply(value_);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Apply(value_);
}

void Slider::SetValue(float value) {
    // NaN would pass through the clamp and differ from every stored value, raising the event each
    // time.
    if (std::isnan(value)) return;
    Apply(value);
}

void Slider::Apply(float requested) {
    // The bounds are ordered first because std::clamp requires low ≤ high, and the minimum may
    // exceed the maximum.
    float value =
        std::clamp(requested, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    UpdateFill();  // also when only the range moved under an unchanged value
    if (changed) onValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // A reversed range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect_.Get();
    if (fill == nullptr) return;
    fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
    fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
}

void Slider::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("minValue", minValue_);
    visitor.Field("maxValue", maxValue_);
    visitor.Field("wholeNumbers", wholeNumbers_);
    visitor.Field("value", value_);
    visitor.Field("fillRect", fillRect_);
}

}  // namespace engine
