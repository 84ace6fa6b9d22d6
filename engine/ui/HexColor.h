#pragma once

#include <cstddef>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine {

/// Reads "RRGGBB" or "RRGGBBAA" (hexadecimal digits, either case, no '#') into `color`; alpha
/// is 1 without its pair. False, leaving `color` as it was, for any other text.
inline bool ReadHexColor(std::string_view digits, Color& color) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = digit(digits[i]);
        const int low = digit(digits[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace engine
