#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class FontMetrics;

/// Breaks a UTF-8 text into lines for a width, the way a UI text renders it.
///
/// Rules:
///  - A line feed ends its line (it belongs to that line); the next line starts after it, so a
///    text ending in a line feed ends with an empty line.
///  - A line that would grow wider than `width` breaks after the last blank on it; the blanks
///    stay at the end of the line they follow (they may overhang). A word wider than a whole
///    line breaks before the character that does not fit (a line keeps at least one).
///  - A width of 0 or less never wraps; only line feeds break.
///  - Colour tags (TextMarkup.h) take no room: they never make a line too wide, and a line
///    never breaks inside one.
///  - An empty text has no lines.
/// `lineStarts` receives each line's first character as a byte index into the text, always at
/// the start of a character; the lines' parts, cut from one start to the next (the last to the
/// end), join to the whole text. Bytes that are not valid UTF-8 count as one character each.
void LayOutLines(std::string_view text, float fontSize, float width, const FontMetrics& metrics,
                 std::vector<std::size_t>& lineStarts);

}  // namespace engine
