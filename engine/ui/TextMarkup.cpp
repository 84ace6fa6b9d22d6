/*
 * Recognises one colour tag at a given byte by comparing exact, case-sensitive literals, then
 * resolves its value through the hexadecimal reader or a fixed table of names. No state is kept
 * between calls, so pairing opens with closes is not done here.
 */
#include "engine/ui/TextMarkup.h"

#include <array>

#include "engine/ui/HexColor.h"

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 11> kNamedColors{{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
}};

// A leading '#' commits to hexadecimal: a malformed one fails without trying the names. "Red"
// fails too, as names match exactly.
bool ReadColorValue(std::string_view value, Color& color) {
    if (!value.empty() && value[0] == '#') return ReadHexColor(value.substr(1), color);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            color = named.color;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadMarkupTag(std::string_view text, std::size_t at, MarkupTag& tag) {
    if (at >= text.size() || text[at] != '<') return false;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kClose)) {
        // `color` keeps its earlier value, as only an OpenColor tag sets it.
        tag.kind = MarkupTag::Kind::CloseColor;
        tag.length = kClose.size();
        return true;
    }
    if (!rest.starts_with(kOpen)) return false;
    // In "<color=red>" the '>' is at 10, so the value is the 3 bytes from 7 and the length is 11.
    const std::size_t end = rest.find('>', kOpen.size());
    if (end == std::string_view::npos) return false;
    Color color;
    if (!ReadColorValue(rest.substr(kOpen.size(), end - kOpen.size()), color)) return false;
    tag.kind = MarkupTag::Kind::OpenColor;
    tag.length = end + 1;
    tag.color = color;
    return true;
}

}  // namespace engine
