#include "core/Extensions/UIRectExtensions.h"

#include <optional>

#include "core/Extensions/EnumExtensions.h"
#include "engine/ui/RectTransform.h"

namespace {

// The point of a rectangle that the preset numbered `cell` (0 to 8) names: anchor and pivot
// presets share these nine, in three rows from the top, each from left to right.
engine::Vector2 GridPoint(int cell) {
    return {0.5f * static_cast<float>(cell % 3), 1.0f - 0.5f * static_cast<float>(cell / 3)};
}

}  // namespace

void UIRectExtensions::SetAnchor(engine::RectTransform& rect, AnchorLayout layout, int xOffset,
                                 int yOffset) {
    rect.SetAnchoredPosition({static_cast<float>(xOffset), static_cast<float>(yOffset)});
    const auto set = [&rect](engine::Vector2 min, engine::Vector2 max) {
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    };
    const int cell = static_cast<int>(layout);
    if (cell >= 0 && cell <= static_cast<int>(AnchorLayout::BottomRight)) {
        set(GridPoint(cell), GridPoint(cell));
        return;
    }
    switch (layout) {
        case AnchorLayout::VertStretchLeft:
            set({0.0f, 0.0f}, {0.0f, 1.0f});
            break;
        case AnchorLayout::VertStretchRight:
            set({1.0f, 0.0f}, {1.0f, 1.0f});
            break;
        case AnchorLayout::VertStretchCenter:
            set({0.5f, 0.0f}, {0.5f, 1.0f});
            break;
        case AnchorLayout::HorStretchTop:
            set({0.0f, 1.0f}, {1.0f, 1.0f});
            break;
        case AnchorLayout::HorStretchMiddle:
            set({0.0f, 0.5f}, {1.0f, 0.5f});
            break;
        case AnchorLayout::HorStretchBottom:
            set({0.0f, 0.0f}, {1.0f, 0.0f});
            break;
        case AnchorLayout::StretchAll:
            set({0.0f, 0.0f}, {1.0f, 1.0f});
            break;
        default:
            break;  // BottomStretch keeps the anchors, and so does a value that is no preset
    }
}

void UIRectExtensions::SetPivot(engine::RectTransform& rect, PivotLayout layout) {
    if (const std::optional<int> cell = EnumExtensions::ToIntValue(layout)) {
        rect.SetPivot(GridPoint(*cell));
    }
}
