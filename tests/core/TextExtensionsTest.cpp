#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Extensions/TextExtensions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

// A text 40 units wide at font size 20: with the fixed test metrics each character is 10 units
// wide, so four fit on a line.
class TextExtensionsTest : public testing::Test {
protected:
    TextExtensionsTest() {
        engine::SceneObject& object = t.world.CreateSceneObject<engine::RectTransform>("Label");
        static_cast<engine::RectTransform&>(object.GetTransform()).SetSizeDelta({40, 100});
        text = &object.AddComponent<engine::Text>();
        text->SetFontSize(20);
    }

    testing_support::TestWorld t;
    engine::Text* text = nullptr;
};

TEST_F(TextExtensionsTest, LinesAreCutAtEachLinesFirstCharacterAndJoinToTheWholeText) {
    text->SetText("aaa bbb ccc");
    ASSERT_EQ(text->LineCount(), 3u);
    const Lines lines = TextExtensions::GetLines(*text);
    EXPECT_EQ(lines, (Lines{"aaa ", "bbb ", "ccc"}));
    EXPECT_EQ(lines[0] + lines[1] + lines[2], text->GetText());

    text->SetText("");
    EXPECT_TRUE(TextExtensions::GetLines(*text).empty());
}

TEST_F(TextExtensionsTest, ReverseWordsPerLineReversesEachLinesPiecesAndJoinsWithLineFeeds) {
    text->SetText("aaa bbb ccc");
    TextExtensions::ReverseWordsPerLine(*text);
    // Each line keeps its trailing blank, which becomes an empty first piece.
    EXPECT_EQ(text->GetText(), " aaa\n bbb\nccc");

    text->GetRectTransform()->SetSizeDelta({400, 100});
    text->SetText("one  two three");
    TextExtensions::ReverseWordsPerLine(*text);
    EXPECT_EQ(text->GetText(), "three two  one");
}

}  // namespace
