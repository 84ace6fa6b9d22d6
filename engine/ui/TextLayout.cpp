#include "engine/ui/TextLayout.h"

#include <cstdint>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {

// Decodes the character at text[i]; `length` receives its byte count. A malformed sequence is
// one replacement character of one byte, so the walk never skips or splits a character.
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<uint8_t>(text[i]);
    std::size_t count = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        count = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        value = lead & 0x07;
    }
    if (count == 0 || i + count > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < count; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    length = count;
    return value;
}

}  // namespace

void LayOutLines(std::string_view text, float fontSize, float width, const FontMetrics& metrics,
                 std::vector<std::size_t>& lineStarts) {
    lineStarts.clear();
    if (text.empty()) return;
    lineStarts.push_back(0);
    const bool wraps = width > 0.0f;
    float lineWidth = 0.0f;
    float wordWidth = 0.0f;   // the characters since the last blank of this line
    std::size_t breakAt = 0;  // the character after that blank; 0 when the line has none
    std::size_t length = 0;
    MarkupTag tag;
    for (std::size_t i = 0; i < text.size(); i += length) {
        // Every tag starts with '<': tested here rather than by a call for each character.
        if (text[i] == '<' && ReadMarkupTag(text, i, tag)) {
            length = tag.length;
            continue;
        }
        const char32_t c = Decode(text, i, length);
        if (c == U'\n') {
            lineStarts.push_back(i + length);
            lineWidth = wordWidth = 0.0f;
            breakAt = 0;
            continue;
        }
        const float advance = metrics.Advance(c, fontSize);
        if (c == U' ') {
            lineWidth += advance;
            wordWidth = 0.0f;
            breakAt = i + length;
            continue;
        }
        if (wraps && lineWidth > 0.0f && lineWidth + advance > width) {
            if (breakAt != 0) {
                lineStarts.push_back(breakAt);
                lineWidth = wordWidth;
                breakAt = 0;
            }
            if (lineWidth > 0.0f && lineWidth + advance > width) {
                // The word alone is too wide: it breaks here.
                lineStarts.push_back(i);
                lineWidth = wordWidth = 0.0f;
            }
        }
        lineWidth += advance;
        wordWidth += advance;
    }
}

}  // namespace engine
