#include "core/Extensions/TextExtensions.h"

#include "core/Extensions/StringExtensions.h"
#include "engine/ui/Text.h"

std::vector<std::string> TextExtensions::GetLines(const engine::Text& text) {
    const std::string& whole = text.GetText();
    const std::size_t count = text.LineCount();
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t first = text.LineFirstCharacter(i);
        const std::size_t end = i + 1 < count ? text.LineFirstCharacter(i + 1) : whole.size();
        lines.push_back(whole.substr(first, end - first));
    }
    return lines;
}

void TextExtensions::ReverseWordsPerLine(engine::Text& text) {
    std::string result;
    const std::vector<std::string> lines = GetLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += '\n';
        result += StringExtensions::ReverseWords(lines[i]);
    }
    text.SetText(std::move(result));
}
