#pragma once

#include <cstddef>
#include <string_view>

#include "engine/ui/Color.h"

namespace engine {

/// One colour tag of a UI text's mark-up.
struct MarkupTag {
    enum class Kind {
        /// "<color=VALUE>": what follows is drawn in `color`, until the matching close.
        OpenColor,
        /// "</color>": ends the innermost open colour (with none open it changes nothing).
        CloseColor,
    };
    Kind kind = Kind::OpenColor;
    /// Bytes the tag takes in the text, from its "<" to its ">".
    std::size_t length = 0;
    /// The colour an OpenColor tag names.
    Color color;
};

/// Reads the colour tag that starts at byte `at` of a UI text, if one does. A UI text may carry
/// colour mark-up: "<color=VALUE>...</color>", spans nested to any depth. VALUE is "#RRGGBB" or
/// "#RRGGBBAA" in hexadecimal digits of either case (alpha 1 when left out), or one of the names
/// black, blue, cyan, green, grey, magenta, orange, purple, red, white and yellow. Tags take
/// no room in the layout and are not drawn; anything else between angle brackets (an unknown
/// tag or value, a tag left open) is plain text. False, leaving `tag` alone, when no tag starts
/// at `at` (or `at` is past the end).
bool ReadMarkupTag(std::string_view text, std::size_t at, MarkupTag& tag);

}  // namespace engine
