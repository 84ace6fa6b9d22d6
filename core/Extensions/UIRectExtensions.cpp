#include "core/Extensions/UIRectExtensions.h"

#include "engine/ui/RectTransform.h"

void UIRectExtensions::SetAnchor(engine::RectTransform& rect, AnchorLayout layout, int xOffset,
                                 int yOffset) {
    rect.SetAnchoredPosition({static_cast<float>(xOffset), static_cast<float>(yOffset)});
    const auto set = [&rect](engine::Vector2 min, engine::Vector2 max) {
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    };
    switch (layout) {
        case AnchorLayout::TopLeft:
            set({0.0f, 1.0f}, {0.0f, 1.0f});
            break;
        case AnchorLayout::TopCenter:
            set({0.5f, 1.0f}, {0.5f, 1.0f});
            break;
        case AnchorLayout::TopRight:
            set({1.0f, 1.0f}, {1.0f, 1.0f});
            break;
        case AnchorLayout::MiddleLeft:
            set({0.0f, 0.5f}, {0.0f, 0.5f});
            break;
        case AnchorLayout::MiddleCenter:
            set({0.5f, 0.5f}, {0.5f, 0.5f});
            break;
        case AnchorLayout::MiddleRight:
            set({1.0f, 0.5f}, {1.0f, 0.5f});
            break;
        case AnchorLayout::BottomLeft:
            set({0.0f, 0.0f}, {0.0f, 0.0f});
            break;
        case AnchorLayout::BottonCenter:
            set({0.5f, 0.0f}, {0.5f, 0.0f});
            break;
        case AnchorLayout::BottomRight:
            set({1.0f, 0.0f}, {1.0f, 0.0f});
            break;
        case AnchorLayout::BottomStretch:
            break;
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
    }
}

void UIRectExtensions::SetPivot(engine::RectTransform& rect, PivotLayout layout) {
    switch (layout) {
        case PivotLayout::TopLeft:
            rect.SetPivot({0.0f, 1.0f});
            break;
        case PivotLayout::TopCenter:
            rect.SetPivot({0.5f, 1.0f});
            break;
        case PivotLayout::TopRight:
            rect.SetPivot({1.0f, 1.0f});
            break;
        case PivotLayout::MiddleLeft:
            rect.SetPivot({0.0f, 0.5f});
            break;
        case PivotLayout::MiddleCenter:
            rect.SetPivot({0.5f, 0.5f});
            break;
        case PivotLayout::MiddleRight:
            rect.SetPivot({1.0f, 0.5f});
            break;
        case PivotLayout::BottomLeft:
            rect.SetPivot({0.0f, 0.0f});
            break;
        case PivotLayout::BottomCenter:
            rect.SetPivot({0.5f, 0.0f});
            break;
        case PivotLayout::BottomRight:
            rect.SetPivot({1.0f, 0.0f});
            break;
    }
}
