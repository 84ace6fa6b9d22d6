#pragma once

#include <cstdint>

#include "core/Collections/ConvertExtensions.h"

/// Helpers on 64-bit floats, called with the value first.
class DoubleExtensions {
public:
    /// The nearest integer, halves to the even neighbour. NaN and values outside the int32
    /// range are std::out_of_range.
    static int32_t ToInt(double value) {
        return collections_detail::FloatToInteger<int32_t>(value);
    }
};
