// Colour mark-up in UI texts: which bytes form a colour tag, and the colour it names.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextMarkup.h"
#include "tests/support/CaseName.h"

namespace {

using engine::Color;
using engine::MarkupTag;

// The fields kind, length and color count only when isTag is true; the rows that expect no tag
// fill them with placeholders. The position is a byte offset into the text.
struct TagCase {
    const char* name;
    std::string text;
    std::size_t at;
    bool isTag;
    MarkupTag::Kind kind;
    std::size_t length;
    Color color;
};

class MarkupTagTest : public testing::TestWithParam<TagCase> {};

TEST_P(MarkupTagTest, ReadsTheTagAtItsPosition) {
    const TagCase& c = GetParam();
    MarkupTag tag;
    // ASSERT stops here on a mismatch, so the fields of a tag that was not read are never
    // compared.
    ASSERT_EQ(engine::ReadMarkupTag(c.text, c.at, tag), c.isTag);
    if (!c.isTag) return;
    EXPECT_EQ(tag.kind, c.kind);
    // The length covers everything from the opening to the closing angle bracket: 7 + 7 + 1 = 15
    // bytes for the six-digit form.
    EXPECT_EQ(tag.length, c.length);
    // A closing tag names no colour, so its colour is left unchecked.
    if (c.kind == MarkupTag::Kind::OpenColor) {
        EXPECT_EQ(tag.color, c.color);
    }
}

constexpr auto kOpen = MarkupTag::Kind::OpenColor;
constexpr auto kClose = MarkupTag::Kind::CloseColor;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Six digits and names imply full alpha, and hexadecimal digits count in either case. PastTheEnd
// reads at an offset equal to the text's size, which must give false.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupTagTest,
    testing::Values(TagCase{"SixDigits", "<color=#FF0000>x</color>", 0, true, kOpen, 15, kRed},
                    TagCase{"EightDigitsCarryAlpha",
                            "<color=#00ff0033>",
                            0,
                            true,
                            kOpen,
                            17,
                            {0.0f, 1.0f, 0.0f, 0x33 / 255.0f}},
                    TagCase{"Named", "<color=red>x", 0, true, kOpen, 11, kRed},
                    TagCase{"Close", "x</color>", 1, true, kClose, 8, {}},
                    TagCase{"NotAtATag", "<color=red>x", 1, false, kOpen, 0, {}},
                    TagCase{"PastTheEnd", "<", 1, false, kOpen, 0, {}},
                    TagCase{"UnknownName", "<color=teal>", 0, false, kOpen, 0, {}},
                    TagCase{"FiveDigits", "<color=#FF000>", 0, false, kOpen, 0, {}},
                    TagCase{"NotHexadecimal", "<color=#GG0000>", 0, false, kOpen, 0, {}},
                    TagCase{"Unclosed", "<color=#FF0000", 0, false, kOpen, 0, {}},
                    TagCase{"OtherTag", "<b>", 0, false, kOpen, 0, {}}),
    testing_support::CaseName{});

}  // namespace
