#pragma once

#include "core/Extensions/AnchorLayout.h"
#include "core/Extensions/PivotLayout.h"

namespace engine {
class RectTransform;
}

/// Helpers on UI rectangles, called with the rectangle first.
class UIRectExtensions {
public:
    /// Sets the anchored position to (xOffset, yOffset), then both anchors to the preset's
    /// (BottomStretch keeps them; a value that is no preset changes only the position).
    static void SetAnchor(engine::RectTransform& rect, AnchorLayout layout, int xOffset,
                          int yOffset);
    /// Sets the pivot to the preset's; a value that is no preset changes nothing.
    static void SetPivot(engine::RectTransform& rect, PivotLayout layout);
};
