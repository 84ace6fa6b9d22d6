#pragma once

#include <string>
#include <string_view>

#include "core/Extensions/ColorExtensions.h"

/// Colour mark-up on texts, called with the text first.
class StringColorExtensions {
public:
    /// "<color=" + colorText + ">" + text + "</color>", as ColorExtensions::Colorize.
    static std::string Colorize(std::string_view text, std::string_view colorText) {
        return ColorExtensions::Colorize(text, colorText);
    }
};
