/*
 * Numbers the anchor presets and lists their names, so that templates over NamedEnum, such as
 * StringExtensions::TryParse and EnumExtensions::ToIntValue, accept them. A new preset needs both
 * an enumerator and a table row: without the row it compiles but is not found.
 */
#pragma once

#include <array>

#include "core/Extensions/EnumMembers.h"

/// Anchor presets of a UI rectangle (see UIRectExtensions::SetAnchor). `BottonCenter` is the
/// name the scenes use.
enum class AnchorLayout {
    // Zero is also what E{} yields, so a failed TryParse stores TopLeft beside its false answer.
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

template <>
struct EnumMembers<AnchorLayout> {
    using A = AnchorLayout;
    // The size must equal the number of rows: more rows do not compile, fewer leave trailing
    // entries of value 0 with an empty name.
    static constexpr std::array<EnumMember<A>, 17> members{{
        {A::TopLeft, "TopLeft"},
        {A::TopCenter, "TopCenter"},
        {A::TopRight, "TopRight"},
        {A::MiddleLeft, "MiddleLeft"},
        {A::MiddleCenter, "MiddleCenter"},
        {A::MiddleRight, "MiddleRight"},
        {A::BottomLeft, "BottomLeft"},
        {A::BottonCenter, "BottonCenter"},
        {A::BottomRight, "BottomRight"},
        {A::BottomStretch, "BottomStretch"},
        {A::VertStretchLeft, "VertStretchLeft"},
        {A::VertStretchRight, "VertStretchRight"},
        {A::VertStretchCenter, "VertStretchCenter"},
        {A::HorStretchTop, "HorStretchTop"},
        {A::HorStretchMiddle, "HorStretchMiddle"},
        {A::HorStretchBottom, "HorStretchBottom"},
        {A::StretchAll, "StretchAll"},
    }};
};
