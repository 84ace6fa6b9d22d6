// UI text layout: where lines start for a width, measured with the World's font metrics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Text;
using Starts = std::vector<std::size_t>;

// At font size 20 the fixed metric makes every character 10 units wide.
class TextTest : public testing::Test {
protected:
    // The width goes into the box and not the text, since lines wrap at the rectangle's width.
    // Each call adds another box to the same canvas.
    Text& MakeText(const std::string& text, float width) {
        engine::SceneObject& object = ui_test::MakeBox(t.world, "Text", canvas, {width, 40});
        Text& component = object.AddComponent<Text>();
        component.SetFontSize(20);
        component.SetText(text);
        return component;
    }
    // Collects the byte index at which each line starts. A text without lines, such as an empty
    // one, gives an empty list.
    static Starts StartsOf(const Text& text) {
        Starts starts;
        for (std::size_t i = 0; i < text.LineCount(); ++i) {
            starts.push_back(text.LineFirstCharacter(i));
        }
        return starts;
    }

    testing_support::TestWorld t;
    engine::SceneObject& canvas = ui_test::MakeCanvas(t.world);
};

// RectTransformTest.cpp has a type of the same name; the unnamed namespaces keep the two apart.
// Test suite names get no such protection in googletest, so the suites themselves are named
// differently.
struct LayoutCase {
    const char* name;
    std::string text;
    float width;
    Starts starts;
};

class LineLayoutTest : public TextTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LineLayoutTest, StartsEachLineWhereTheTextBreaks) {
    EXPECT_EQ(StartsOf(MakeText(GetParam().text, GetParam().width)), GetParam().starts);
}

// At width 100 ten characters fit, so "hello world again" breaks at 6 and 12. Tag bytes still
// count in the indexes: in ColourTagsNested 47 bytes precede the blank, so "world" starts at 48. A
// final line feed opens an empty line whose start equals the text's size. A hexadecimal escape
// swallows every hexadecimal digit after it, so the character that follows one must not be a digit
// or a letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineLayoutTest,
    testing::Values(
        LayoutCase{"Empty", "", 100, {}}, LayoutCase{"OneLine", "hello", 100, {0}},
        LayoutCase{"ExactlyFits", "0123456789", 100, {0}},
        LayoutCase{"WrapsAfterTheLastBlank", "hello world again", 100, {0, 6, 12}},
        LayoutCase{"BlanksHangAtTheLineEnd", "abcdefghij   klm", 100, {0, 13}},
        LayoutCase{"LongWordBreaksWhereItOverflows", "abcdefghijklmnopqrstuvwxy", 100, {0, 10, 20}},
        LayoutCase{"LineFeedsEndLines", "ab\ncd\n", 100, {0, 3, 6}},
        LayoutCase{"NoWidthNoWrapping", "hello world again", 0, {0}},
        LayoutCase{"IndexesAreBytesAtCharacterStarts", "h\xC3\xA9llo w\xC3\xB6rld", 60, {0, 7}},
        LayoutCase{"BrokenUtf8CountsByteByByte", "ab\xC3\xC3 cd", 40, {0, 5}},
        // "hello world" fits in 110; its tags add nothing, so at 100 it breaks before "world".
        LayoutCase{"ColourTagsTakeNoRoom", "<color=#FF0000>hello</color> world", 110, {0}},
        LayoutCase{"ColourTagsNested",
                   "<color=red>hel<color=#00FF00>lo</color></color> world",
                   100,
                   {0, 48}},
        LayoutCase{"UnknownTagsAreText", "<b>hi</b>", 40, {0, 4, 8}}),
    testing_support::CaseName{});

TEST_F(TextTest, LaysOutAgainWhenItsWidthTextSizeOrMetricsChange) {
    Text& text = MakeText("hello world", 100);
    EXPECT_EQ(StartsOf(text), (Starts{0, 6}));

    // Eleven characters need 110 units, so they fit in 120. Size 40 doubles that to 220, which
    // breaks the line again.
    ui_test::RectOf(text.GetSceneObject()).SetSizeDelta({120, 40});
    EXPECT_EQ(StartsOf(text), (Starts{0}));
    text.SetFontSize(40);
    EXPECT_EQ(StartsOf(text), (Starts{0, 6}));
    text.SetText("hi");
    EXPECT_EQ(StartsOf(text), (Starts{0}));

    text.SetText("hello world");
    // A factor of 0.1 at size 40 makes each character 4 units wide, so the text needs 44 of its
    // 120 units. The old metrics would have split it.
    t.world.GetModule<engine::Fonts>().SetMetrics(std::make_unique<engine::FixedFontMetrics>(0.1f));
    EXPECT_EQ(StartsOf(text), (Starts{0}));
}

TEST_F(TextTest, TemplateCopiesKeepTheAlignment) {
    Text& text = MakeText("hi", 100);
    text.SetAlignment(engine::TextAlignment::LowerRight);
    const Text& copy = t.world.Instantiate(text);
    EXPECT_EQ(copy.Alignment(), engine::TextAlignment::LowerRight);
    // A fresh text is UpperLeft, so the LowerRight above can only have come from the copied
    // component.
    EXPECT_EQ(MakeText("hi", 100).Alignment(), engine::TextAlignment::UpperLeft);
}

}  // namespace
