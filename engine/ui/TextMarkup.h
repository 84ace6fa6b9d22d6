#pragma once

#include <cstddef>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine {

/// One colour mark-up tag inside a UI text.
struct MarkupTag {
    /// Bytes the tag takes in the text; 0 when no tag starts there.
    std::size_t length = 0;
    /// True for "</color>", which ends the innermost open span.
    bool closes = false;
    /// The colour an opening tag gives its span (its value read as below).
    Color color = Color::White();
};

/// The colour mark-up of UI texts: "<color=VALUE>" opens a span drawn in that colour,
/// "</color>" ends the innermost open span; spans nest. VALUE is "#RRGGBB" or "#RRGGBBAA"
/// (hexadecimal, either case) or one of the names black, white, red, green, blue, yellow,
/// cyan, magenta, grey, gray, orange. Tags draw nothing and take no width. Anything else that
/// starts with '<' is plain text, so a text can show a '<' of its own.
inline MarkupTag MarkupTagAt(std::string_view text, std::size_t at) {
    MarkupTag tag;
    if (at >= text.size() || text[at] != '<') return tag;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("</color>")) {
        tag.length = 8;
        tag.closes = true;
        return tag;
    }
    if (!rest.starts_with("<color=")) return tag;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos || end > 40) return tag;
    const std::string_view value = rest.substr(7, end - 7);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (value.size() == 7 || value.size() == 9) {
        if (value[0] != '#') return tag;
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const int high = hex(value[i + 1]);
            const int low = hex(value[i + 2]);
            if (high < 0 || low < 0) return tag;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        tag.color = {channels[0], channels[1], channels[2], channels[3]};
        tag.length = end + 1;
        return tag;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.5f, 0, 1}}};
    for (const Named& named : kNames) {
        if (value == named.name) {
            tag.color = named.color;
            tag.length = end + 1;
            return tag;
        }
    }
    return tag;
}

}  // namespace engine
