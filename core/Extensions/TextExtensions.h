#pragma once

#include <string>
#include <vector>

namespace engine {
class Text;
}

/// Helpers on UI texts, called with the text component first; they read its line layout, in
/// which each rendered line starts at a character of the text.
class TextExtensions {
public:
    /// Each rendered line's part of the text, from its first character to the next line's first
    /// (the last line to the end), in line order; joined they give the whole text.
    static std::vector<std::string> GetLines(const engine::Text& text);
    /// Makes the text, line by line, the pieces of each line's part between single blanks
    /// (empty pieces kept) in reverse order joined by one blank; the lines joined by a line feed.
    static void ReverseWordsPerLine(engine::Text& text);
};
