#pragma once

namespace engine {

/// Where a UI text's lines sit in its rectangle (stored as its integer value): the block of
/// lines against the rectangle's top, middle or bottom, and each line against its left, centre
/// or right. Blanks at the end of a line do not count towards its width here.
enum class TextAlignment {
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

}  // namespace engine
