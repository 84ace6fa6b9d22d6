#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Collections/ConvertExtensions.h"

/// Helpers on 32-bit floats, called with the value first.
class FloatExtensions {
public:
    /// The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). NaN and
    /// values outside the int32 range are std::out_of_range.
    static int32_t ToInt(float value) {
        return collections_detail::FloatToInteger<int32_t>(static_cast<double>(value));
    }
    /// The absolute value.
    static float Abs(float value) { return std::fabs(value); }
    /// Rounded to `digits` decimal digits in 64-bit arithmetic, halves to the even neighbour:
    /// the value is scaled by 10^digits, rounded and scaled back (values of 10^16 and more
    /// already have no fraction and are kept). `digits` outside 0 to 15 is std::out_of_range.
    static float Round(float value, int digits) {
        if (digits < 0 || digits > 15) {
            throw std::out_of_range("Round: digits must lie in 0 to 15, not " +
                                    std::to_string(digits));
        }
        double v = value;
        if (std::fabs(v) < 1e16) {
            const double scale = std::pow(10.0, digits);
            v = collections_detail::RoundHalfToEven(v * scale) / scale;
        }
        return static_cast<float>(v);
    }
};
