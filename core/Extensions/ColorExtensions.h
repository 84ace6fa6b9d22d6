#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Color.h"

/// Helpers on colours (four floats, normally in [0, 1]) and colour mark-up, called with the
/// value first.
class ColorExtensions {
public:
    /// The colour with alpha replaced.
    static engine::Color SetAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    /// The colour with `delta` added to alpha, unclamped.
    static engine::Color AddAlpha(engine::Color color, float delta) {
        color.a += delta;
        return color;
    }
    /// The colour with `delta` taken from alpha, unclamped.
    static engine::Color SubtractAlpha(engine::Color color, float delta) {
        color.a -= delta;
        return color;
    }
    /// Reads "RRGGBB" or "RRGGBBAA" after removing every "#" (alpha 255 when the text is six
    /// characters), each pair divided by 255. Text shorter than six characters, of seven, or
    /// whose pairs are not hexadecimal digits is std::invalid_argument.
    static engine::Color FromHex(std::string_view text);
    /// "#RRGGBB" in upper-case hexadecimal, each channel by ToByte; alpha is not written.
    static std::string ToHex(engine::Color color);
    /// The value clamped to [0, 1], times 255, truncated toward zero; NaN gives 0.
    static uint8_t ToByte(float value);
    /// "<color=" + colorText + ">" + text + "</color>".
    static std::string Colorize(std::string_view text, std::string_view colorText);
};
