#include "core/Extensions/ColorExtensions.h"

#include <cstdio>
#include <stdexcept>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(const std::string& digits, std::size_t at, std::string_view original) {
    const int high = HexDigit(digits[at]);
    const int low = HexDigit(digits[at + 1]);
    if (high < 0 || low < 0) {
        throw std::invalid_argument("FromHex: not hexadecimal: \"" + std::string(original) + "\"");
    }
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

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
    engine::Color color;
    color.r = Channel(digits, 0, text);
    color.g = Channel(digits, 2, text);
    color.b = Channel(digits, 4, text);
    color.a = digits.size() > 6 ? Channel(digits, 6, text) : 1.0f;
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
