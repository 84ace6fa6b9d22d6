#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

/// Helpers on 32-bit integers, called with the value first.
class IntExtensions {
public:
    /// (n + 4) / 5 * 5 with division truncating toward zero (0 gives 0, 1 gives 5, -6 gives 0).
    /// Above 2147483645, the largest multiple of five an int32 holds, there is no answer:
    /// std::overflow_error.
    static int32_t RoundUpToMultipleOfFive(int32_t n) {
        // Wide arithmetic: n + 4 alone would overflow for the top values that still have an
        // answer.
        const int64_t rounded = (static_cast<int64_t>(n) + 4) / 5 * 5;
        if (rounded > std::numeric_limits<int32_t>::max()) {
            throw std::overflow_error("RoundUpToMultipleOfFive: no multiple of five above " +
                                      std::to_string(n) + " fits in 32 bits");
        }
        return static_cast<int32_t>(rounded);
    }
    /// The absolute value; the smallest int32, whose opposite does not fit, stays as it is.
    static int32_t Abs(int32_t value) {
        if (value == std::numeric_limits<int32_t>::min()) return value;
        return value < 0 ? -value : value;
    }
};
