// UI text layout: where lines start for a width, measured with the World's font metrics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Text;
using Starts = std::vector<std::size_t>;

// At font size 20 the fixed metric makes every character 10 units wide.
class TextTest : public testing::Test {
protected:
    Text& MakeText(const std::string& text, float width) {
        engine::SceneObject& object = ui_test::MakeBox(t.world, "Text", canvas, {width, 40});
        Text& component = object.AddComponent<Text>();
        component.SetFontSize(20);
        component.SetText(text);
        return component;
    }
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
        // Ten characters fit; the tags around the first word take no width.
        LayoutCase{"ColourMarkupTakesNoWidth", "<color=#FF0000>hello</color> worl", 100, {0}},
        LayoutCase{"MarkupIsNoBreak", "<color=red>abcdefghij</color>k", 100, {0, 29}},
        LayoutCase{"AnUnknownTagIsText", "<b>abcdefghij", 100, {0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, LaysOutAgainWhenItsWidthTextSizeOrMetricsChange) {
    Text& text = MakeText("hello world", 100);
    EXPECT_EQ(StartsOf(text), (Starts{0, 6}));

    ui_test::RectOf(text.GetSceneObject()).SetSizeDelta({120, 40});
    EXPECT_EQ(StartsOf(text), (Starts{0}));
    text.SetFontSize(40);
    EXPECT_EQ(StartsOf(text), (Starts{0, 6}));
    text.SetText("hi");
    EXPECT_EQ(StartsOf(text), (Starts{0}));

    text.SetText("hello world");
    t.world.GetModule<engine::Fonts>().SetMetrics(std::make_unique<engine::FixedFontMetrics>(0.1f));
    EXPECT_EQ(StartsOf(text), (Starts{0}));
}

}  // namespace

namespace {

TEST(TextMarkup, ReadsColourTagsAndLeavesOtherTextAlone) {
    using engine::MarkupTagAt;
    EXPECT_EQ(MarkupTagAt("<color=#FF8000>x", 0).length, 15u);
    EXPECT_EQ(MarkupTagAt("<color=#FF8000>x", 0).color, (engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(MarkupTagAt("<color=#00FF0080>", 0).color.a, 128 / 255.0f);
    EXPECT_EQ(MarkupTagAt("<color=green>", 0).color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(MarkupTagAt("a</color>", 1).closes);
    EXPECT_EQ(MarkupTagAt("a</color>", 0).length, 0u);
    for (const char* plain : {"<color=#GG0000>", "<color=#FF00>", "<color=pink>", "<color=#FF0000",
                              "< color=red>", "<"}) {
        EXPECT_EQ(MarkupTagAt(plain, 0).length, 0u) << plain;
    }
}

}  // namespace
