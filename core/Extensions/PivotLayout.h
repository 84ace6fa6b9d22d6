/*
 * Numbers the pivot presets and lists their names for the NamedEnum helpers; enumerators and table
 * rows must be changed together.
 */
#pragma once

#include <array>

#include "core/Extensions/EnumMembers.h"

/// Pivot presets of a UI rectangle (see UIRectExtensions::SetPivot).
enum class PivotLayout {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    // Shares the number 7 with AnchorLayout::BottonCenter but not its spelling, so the text
    // "BottomCenter" parses as a PivotLayout and not as an AnchorLayout.
    BottomCenter = 7,
    BottomRight = 8,
};

template <>
struct EnumMembers<PivotLayout> {
    using P = PivotLayout;
    static constexpr std::array<EnumMember<P>, 9> members{{
        {P::TopLeft, "TopLeft"},
        {P::TopCenter, "TopCenter"},
        {P::TopRight, "TopRight"},
        {P::MiddleLeft, "MiddleLeft"},
        {P::MiddleCenter, "MiddleCenter"},
        {P::MiddleRight, "MiddleRight"},
        {P::BottomLeft, "BottomLeft"},
        {P::BottomCenter, "BottomCenter"},
        {P::BottomRight, "BottomRight"},
    }};
};
