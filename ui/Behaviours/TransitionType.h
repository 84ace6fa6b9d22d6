#pragma once

#include <cstdint>

/// How a screen opens and closes (stored as its 32-bit integer value). The four sides slide the
/// content in from that side and out through the opposite one; Dissolve, Scale and Fade keep
/// their content parked off to the left while closed (see UIBehaviour for each one's moves).
enum class TransitionType : int32_t {
    FromLeft = 0,
    FromRight = 1,
    FromBottom = 2,
    FromTop = 3,
    Dissolve = 4,
    Scale = 5,
    Fade = 6,
};
