#pragma once

#include <cstdint>

/// The axes an on-screen joystick reports (stored as its integer value).
enum class AxisOptions : int32_t {
    /// Both axes are free.
    Both = 0,
    /// Only the horizontal axis; the vertical input is forced to 0.
    Horizontal = 1,
    /// Only the vertical axis; the horizontal input is forced to 0.
    Vertical = 2,
};
