#include "core/Extensions/ColorExtensions.h"

#include <cstdio>
#include <stdexcept>

#include "engine/ui/HexColor.h"

engine::Color ColorExtensions::FromHex(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != '#') digits += c;
    }
    // Seven characters would leave half an alpha pair.
    if (digits.size() < 6 || digits.size() == 7) {
        throw std::invalid_argument("FromHex: needs six or eight hexadecimal digits: \"" +
                                    std::string(text) + "\"");
    }
    // Digits past the alpha pair are ignored.
    engine::Color color;
    if (!engine::ReadHexColor(std::string_view(digits).substr(0, digits.size() > 6 ? 8 : 6),
                              color)) {
        throw std::invalid_argument("FromHex: not hexadecimal: \"" + std::string(text) + "\"");
    }
    return color;
}

std::string ColorExtensions::ToHex(engine::Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g),
                  ToByte(color.b));
    return text;
}

uint8_t ColorExtensions::ToByte(float value) {
    // Written so that NaN fails both tests and lands on 0: converting NaN to an integer would be
    // undefined.
    if (!(value > 0.0f)) return 0;
    if (!(value < 1.0f)) return 255;
    return static_cast<uint8_t>(value * 255.0f);
}

std::string ColorExtensions::Colorize(std::string_view text, std::string_view colorText) {
    std::string out = "<color=";
    out += colorText;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}
