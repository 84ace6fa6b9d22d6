#pragma once

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A bar that shows a value between a minimum and a maximum, filling its fill rectangle from
/// the left up to the value's fraction of the range. Set by code; pointers do not move it.
///
/// Rules: the value is kept within the range (between the smaller and the larger of minimum and
/// maximum), rounded to the nearest whole number (halves away from zero) when WholeNumbers is
/// set. Changing the range or the whole-number setting applies the rules to the value again.
/// Whenever the value changes, the fill is updated and onValueChanged raised with the new
/// value; setting the value it already has raises nothing.
class Slider final : public Component {
public:
    /// Raised with the new value after each change.
    CallbackList<float> onValueChanged;

    /// 0 by default.
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    /// 1 by default.
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    /// False by default.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);
    float Value() const { return value_; }
    /// NaN is ignored.
    void SetValue(float value);
    /// The value's place in the range, 0 at the minimum and 1 at the maximum; 0 for an empty
    /// range.
    float NormalizedValue() const;

    /// The rectangle stretched from the left to the value's fraction (its anchors' x are set);
    /// may be empty.
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect) { fillRect_ = rect; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    /// Shows the stored value (a template's or the scene's) from the first enable on.
    void OnEnable() override { UpdateFill(); }

private:
    void Apply(float requested);
    void UpdateFill();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
};

}  // namespace engine
