#include <gtest/gtest.h>

#include "core/Extensions/UIRectExtensions.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class UIRectExtensionsTest : public testing::Test {
protected:
    UIRectExtensionsTest() {
        rect.SetAnchorMin({0.2f, 0.3f});
        rect.SetAnchorMax({0.7f, 0.8f});
        rect.SetPivot({0.1f, 0.9f});
    }

    testing_support::TestWorld t;
    RectTransform& rect = static_cast<RectTransform&>(
        t.world.CreateSceneObject<RectTransform>("Rect").GetTransform());
};

struct AnchorCase {
    AnchorLayout layout;
    Vector2 min, max;
};

TEST_F(UIRectExtensionsTest, SetAnchorMovesToTheOffsetsThenSetsThePresetsAnchors) {
    const Vector2 kept[2] = {{0.2f, 0.3f}, {0.7f, 0.8f}};
    const AnchorCase cases[] = {
        {AnchorLayout::TopLeft, {0, 1}, {0, 1}},
        {AnchorLayout::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorLayout::TopRight, {1, 1}, {1, 1}},
        {AnchorLayout::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorLayout::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorLayout::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorLayout::BottomLeft, {0, 0}, {0, 0}},
        {AnchorLayout::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorLayout::BottomRight, {1, 0}, {1, 0}},
        {AnchorLayout::BottomStretch, kept[0], kept[1]},
        {AnchorLayout::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorLayout::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorLayout::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorLayout::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorLayout::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorLayout::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorLayout::StretchAll, {0, 0}, {1, 1}},
        {static_cast<AnchorLayout>(17), kept[0], kept[1]},
    };
    int offset = 0;
    for (const AnchorCase& c : cases) {
        rect.SetAnchorMin(kept[0]);
        rect.SetAnchorMax(kept[1]);
        ++offset;
        UIRectExtensions::SetAnchor(rect, c.layout, offset, -offset);
        EXPECT_EQ(rect.AnchorMin(), c.min) << static_cast<int>(c.layout);
        EXPECT_EQ(rect.AnchorMax(), c.max) << static_cast<int>(c.layout);
        EXPECT_EQ(rect.AnchoredPosition(),
                  (Vector2{static_cast<float>(offset), static_cast<float>(-offset)}));
    }
}

TEST_F(UIRectExtensionsTest, SetPivotSetsThePresetAndIgnoresOtherValues) {
    const struct {
        PivotLayout layout;
        Vector2 pivot;
    } cases[] = {
        {PivotLayout::TopLeft, {0, 1}},
        {PivotLayout::TopCenter, {0.5f, 1}},
        {PivotLayout::TopRight, {1, 1}},
        {PivotLayout::MiddleLeft, {0, 0.5f}},
        {PivotLayout::MiddleCenter, {0.5f, 0.5f}},
        {PivotLayout::MiddleRight, {1, 0.5f}},
        {PivotLayout::BottomLeft, {0, 0}},
        {PivotLayout::BottomCenter, {0.5f, 0}},
        {PivotLayout::BottomRight, {1, 0}},
    };
    for (const auto& c : cases) {
        UIRectExtensions::SetPivot(rect, c.layout);
        EXPECT_EQ(rect.Pivot(), c.pivot) << static_cast<int>(c.layout);
    }
    UIRectExtensions::SetPivot(rect, static_cast<PivotLayout>(9));
    UIRectExtensions::SetPivot(rect, static_cast<PivotLayout>(-1));
    EXPECT_EQ(rect.Pivot(), (Vector2{1, 0}));
}

}  // namespace
