#pragma once

#include <cstdint>

namespace engine {

/// Where a text's lines sit in its rectangle: the row (upper, middle, lower) places the block of
/// lines, the column (left, centre, right) places each line.
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// 0 for the left column, 0.5 for the centre, 1 for the right.
inline float HorizontalShare(TextAnchor anchor) {
    return static_cast<float>(static_cast<int32_t>(anchor) % 3) * 0.5f;
}
/// 0 for the upper row, 0.5 for the middle, 1 for the lower (downward from the top).
inline float VerticalShare(TextAnchor anchor) {
    return static_cast<float>(static_cast<int32_t>(anchor) / 3) * 0.5f;
}

}  // namespace engine
