/*
 * Checks the text and enum helpers, above all on input they cannot use. The conversions fail in
 * different ways: the ToNullable functions return an empty optional, ParseInt and ParseDouble
 * return zero, and TryParse returns false and resets its output to the default. Parse throws for
 * text that is no number, but returns an empty optional for a number its type cannot hold. The
 * text helpers work on UTF-8, and non-ASCII input is written as byte escapes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Extensions/AnchorLayout.h"
#include "core/Extensions/EnumExtensions.h"
#include "core/Extensions/PivotLayout.h"
#include "core/Extensions/StringExtensions.h"

namespace {

using SE = StringExtensions;

// The message of the exception `call` throws, or "no exception".
template <class F>
std::string Failure(F call) {
    // Only exceptions derived from std::exception are turned into text; another type would leave
    // this function and fail the test.
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(StringExtensions, NullOrEmpty) {
    EXPECT_TRUE(SE::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(SE::IsNullOrEmpty(""));
    EXPECT_TRUE(SE::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(SE::IsNullOrEmpty(" "));
}

TEST(StringExtensions, NullableNumbersAreEmptyForTextThatDoesNotReadAsTheType) {
    EXPECT_EQ(SE::ToNullableInt(" -7 "), -7);
    EXPECT_EQ(SE::ToNullableInt("4.5"), std::nullopt);
    // One more than the largest 32-bit int, 2147483647, so it is empty here while the 64-bit read
    // below holds it.
    EXPECT_EQ(SE::ToNullableInt("2147483648"), std::nullopt);
    EXPECT_EQ(SE::ToNullableLong("2147483648"), 2147483648LL);
    EXPECT_EQ(SE::ToNullableFloat("1.5"), 1.5f);
    // A float ends near 3.4e38 and a double near 1.8e308, so the same text fits only the double.
    EXPECT_EQ(SE::ToNullableFloat("1e300"), std::nullopt);
    EXPECT_EQ(SE::ToNullableDouble("1e300"), 1e300);
    EXPECT_EQ(SE::ToNullableDouble("abc"), std::nullopt);
    EXPECT_EQ(SE::ParseInt("x"), 0);
    EXPECT_EQ(SE::ParseFloat("2.25"), 2.25f);
    EXPECT_EQ(SE::ParseDouble(""), 0.0);
}

TEST(StringExtensions, NullableDateTimeReadsValidDatesAndTimesOnly) {
    using namespace std::chrono;
    // 2024 is a leap year, so 29 February exists; the same day of 2023 is among the rejected texts
    // below.
    EXPECT_EQ(SE::ToNullableDateTime("2024-02-29 13:05:09"),
              sys_days(2024y / February / 29) + 13h + 5min + 9s);
    EXPECT_EQ(SE::ToNullableDateTime("2024-01-02T08:30"),
              sys_days(2024y / January / 2) + 8h + 30min);
    EXPECT_EQ(SE::ToNullableDateTime("2024-01-02"), sys_days(2024y / January / 2));
    // In order: a leap day in a common year, month 13, hour 24, a one-digit month, a colon with no
    // seconds after it, a word, and empty text.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-01-02 24:00", "2024-1-02",
                            "2024-01-02 08:30:", "yesterday", ""}) {
        EXPECT_EQ(SE::ToNullableDateTime(bad), std::nullopt) << bad;
    }
}

TEST(StringExtensions, TryParseStoresTheDefaultOnFailure) {
    // The starting 9 differs from the default, so a failed call that left its output alone would
    // be noticed.
    double d = 9.0;
    float f = 9.0f;
    int32_t i = 9;
    EXPECT_TRUE(SE::TryParse("2.5", d));
    EXPECT_EQ(d, 2.5);
    EXPECT_FALSE(SE::TryParse("two", d));
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(SE::TryParse("", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(SE::TryParse("3.0", i));
    EXPECT_EQ(i, 0);
}

TEST(StringExtensions, TryParseOfAnEnumTakesExactMemberNamesOnly) {
    AnchorLayout anchor = AnchorLayout::StretchAll;
    // The text must match the member's spelling in the enum, and its case as well.
    EXPECT_TRUE(SE::TryParse("BottonCenter", anchor));
    EXPECT_EQ(anchor, AnchorLayout::BottonCenter);
    EXPECT_FALSE(SE::TryParse("bottoncenter", anchor));
    EXPECT_EQ(anchor, AnchorLayout::TopLeft);
    PivotLayout pivot = PivotLayout::BottomRight;
    // 7 is the value of BottomCenter, but a number is not accepted in place of a name.
    EXPECT_FALSE(SE::TryParse("7", pivot));
    EXPECT_EQ(pivot, PivotLayout::TopLeft);
}

TEST(StringExtensions, EnumIntValueOnlyForListedMembers) {
    EXPECT_EQ(EnumExtensions::ToIntValue(AnchorLayout::StretchAll), 16);
    EXPECT_EQ(EnumExtensions::ToIntValue(PivotLayout::BottomCenter), 7);
    EXPECT_EQ(EnumExtensions::ToIntValue(static_cast<PivotLayout>(9)), std::nullopt);
}

TEST(StringExtensions, ParseGivesTheNumberWhenTheTypeHoldsIt) {
    EXPECT_EQ(SE::Parse<double>("3"), 3.0);
    EXPECT_EQ(SE::Parse<int32_t>("7"), 7);
    EXPECT_EQ(SE::Parse<int32_t>("2.5"), std::nullopt);
    EXPECT_EQ(SE::Parse<float>("0.5"), 0.5f);
    EXPECT_EQ(SE::Parse<float>("1e300"), std::nullopt);
    // 300 is a valid int but above 255, so the result is empty instead of wrapping to 44.
    EXPECT_EQ(SE::Parse<uint8_t>("300"), std::nullopt);
    // Read as a float before a double: the value is the float's.
    EXPECT_EQ(SE::Parse<double>("0.1"), static_cast<double>(0.1f));
    // Out of range for a float, so here the value is the one read as a double.
    EXPECT_EQ(SE::Parse<double>("1e300"), 1e300);
    EXPECT_EQ(Failure([] { SE::Parse<int>("twelve"); }),
              "The passed in string: [twelve] is not an int, float, or even double and you are "
              "trying to parse it. Use TryParse instead.");
}

TEST(StringExtensions, ReverseWordsKeepsEmptyPieces) {
    // Splitting at each single space gives one, two, an empty piece and three. Reversed and joined
    // again, the empty piece keeps the double space.
    EXPECT_EQ(SE::ReverseWords("one two  three"), "three  two one");
    EXPECT_EQ(SE::ReverseWords(" lead"), "lead ");
    EXPECT_EQ(SE::ReverseWords(""), "");
}

TEST(StringExtensions, CapitalizeUpperCasesTheWholeFirstLetter) {
    EXPECT_EQ(SE::Capitalize("hello world"), "Hello world");
    EXPECT_EQ(SE::Capitalize("Hello"), "Hello");
    EXPECT_EQ(SE::Capitalize("\xC3\xA9lan"), "\xC3\x89lan");            // élan -> Élan
    EXPECT_EQ(SE::Capitalize("\xD0\xB4\xD0\xB0"), "\xD0\x94\xD0\xB0");  // да -> Да
    EXPECT_EQ(SE::Capitalize("1st"), "1st");
    EXPECT_EQ(SE::Capitalize("\xFFx"), "\xFFx");  // no valid first character: unchanged
    EXPECT_EQ(Failure([] { SE::Capitalize(""); }), "There is no first letter");
    EXPECT_EQ(Failure([] { SE::Capitalize(static_cast<const char*>(nullptr)); }),
              "There is no first letter");
}

TEST(StringExtensions, RemoveDiacriticsDropsNonSpacingMarks) {
    // The literal is split because a hex escape takes in every hex digit that follows: the last e
    // would otherwise become part of \xA9.
    EXPECT_EQ(SE::RemoveDiacritics("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                   "e"),
              "Creme brulee");
    EXPECT_EQ(SE::RemoveDiacritics("A\xCC\x8A"), "A");  // A + combining ring
    // The accented letters are single characters here, and give the same plain letters as the
    // combining form above.
    EXPECT_EQ(SE::RemoveDiacritics("\xC3\x85ngstr\xC3\xB6m"), "Angstrom");
    EXPECT_EQ(SE::RemoveDiacritics("plain"), "plain");
}

}  // namespace
