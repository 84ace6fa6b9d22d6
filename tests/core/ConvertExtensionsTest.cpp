/*
 * Checks conversion between text, numbers and booleans through three entry points that differ in
 * how they report failure. ConvertTo throws, ConvertToOrDefault returns a default value, and
 * TryConvertTo returns false and writes a fallback. The exception type matters: invalid_argument
 * means the text could not be read, out_of_range means the number does not fit the target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/Collections/ConvertExtensions.h"
#include "tests/support/CaseName.h"

namespace {

using CE = ConvertExtensions;

struct TextToInt {
    const char* name;
    const char* text;
    int32_t expected;
};

class ConvertExtensionsTextToInt : public testing::TestWithParam<TextToInt> {};

// Spaces and tabs around the number are skipped, but any other leftover character makes the text
// unreadable, as the failure test below shows with "12abc".
TEST_P(ConvertExtensionsTextToInt, ReadsTheWholeText) {
    EXPECT_EQ(CE::ConvertTo<int32_t>(std::string(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertExtensionsTextToInt,
                         testing::Values(TextToInt{"Plain", "42", 42},
                                         TextToInt{"SurroundedBySpace", " 7\t", 7},
                                         TextToInt{"PlusSign", "+5", 5},
                                         TextToInt{"Negative", "-12", -12},
                                         TextToInt{"Smallest", "-2147483648", -2147483648}),
                         testing_support::CaseName{});

struct FloatToInt {
    const char* name;
    double value;
    int32_t expected;
};

class ConvertExtensionsFloatToInt : public testing::TestWithParam<FloatToInt> {};

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The float form must agree; halves
// this small are exact in both types.
TEST_P(ConvertExtensionsFloatToInt, RoundsHalvesToEven) {
    EXPECT_EQ(CE::ConvertTo<int32_t>(GetParam().value), GetParam().expected);
    EXPECT_EQ(CE::ConvertTo<int32_t>(static_cast<float>(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertExtensionsFloatToInt,
                         testing::Values(FloatToInt{"HalfToEvenBelow", 2.5, 2},
                                         FloatToInt{"HalfToEvenAbove", 3.5, 4},
                                         FloatToInt{"NegativeHalfToEvenBelow", -2.5, -2},
                                         FloatToInt{"NegativeHalfToEvenAbove", -3.5, -4},
                                         FloatToInt{"BelowHalf", 2.4, 2},
                                         FloatToInt{"AboveHalf", 2.6, 3},
                                         FloatToInt{"SmallNegative", -0.4, 0}),
                         testing_support::CaseName{});

TEST(ConvertExtensions, OtherConversions) {
    EXPECT_EQ(CE::ConvertTo<double>("1.5"), 1.5);
    EXPECT_EQ(CE::ConvertTo<float>(std::string("1e3")), 1000.0f);
    EXPECT_EQ(CE::ConvertTo<int64_t>(int32_t{-3}), -3);
    EXPECT_EQ(CE::ConvertTo<double>(7), 7.0);
    EXPECT_TRUE(CE::ConvertTo<bool>(" TRUE "));
    EXPECT_FALSE(CE::ConvertTo<bool>("false"));
    // Any nonzero number is true, not just 1.
    EXPECT_TRUE(CE::ConvertTo<bool>(2));
    EXPECT_FALSE(CE::ConvertTo<bool>(0.0));
    EXPECT_EQ(CE::ConvertTo<int32_t>(true), 1);
    EXPECT_EQ(CE::ConvertTo<std::string>(true), "True");
    EXPECT_EQ(CE::ConvertTo<std::string>(42), "42");
    // The text is the short form of the float, not the longer digits of its value widened to
    // double.
    EXPECT_EQ(CE::ConvertTo<std::string>(0.1f), "0.1");
}

TEST(ConvertExtensions, FailuresTellUnreadableTextFromNumbersOutOfRange) {
    // Text with a fraction is not rounded for an integer target, although the double 1.5 would be.
    EXPECT_THROW(CE::ConvertTo<int32_t>("1.5"), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<int32_t>("abc"), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<int32_t>(""), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<int32_t>("+-5"), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<int32_t>("12abc"), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<bool>("yes"), std::invalid_argument);
    EXPECT_THROW(CE::ConvertTo<int32_t>(static_cast<const char*>(nullptr)), std::invalid_argument);

    EXPECT_THROW(CE::ConvertTo<uint8_t>(300), std::out_of_range);
    // Readable as a number but negative, so it fails on range and not as bad text.
    EXPECT_THROW(CE::ConvertTo<uint32_t>("-1"), std::out_of_range);
    EXPECT_THROW(CE::ConvertTo<int32_t>("2147483648"), std::out_of_range);
    EXPECT_THROW(CE::ConvertTo<int32_t>(2147483647.5), std::out_of_range);  // rounds to 2^31
    // The largest int64_t is about 9.22e18, just below this value.
    EXPECT_THROW(CE::ConvertTo<int64_t>(9.3e18), std::out_of_range);
    EXPECT_THROW(CE::ConvertTo<int32_t>(std::nan("")), std::out_of_range);
    // The range check applies after rounding: this value lies below the minimum but rounds up onto
    // it.
    EXPECT_EQ(CE::ConvertTo<int32_t>(-2147483648.4), std::numeric_limits<int32_t>::min());
}

TEST(ConvertExtensions, FallbackForms) {
    EXPECT_EQ(CE::ConvertToOrDefault<int32_t>("abc"), 0);
    EXPECT_EQ(CE::ConvertToOrDefault<int32_t>("8"), 8);

    // Starts at a value that no call below should leave, so the write of 0 on failure is visible.
    // A failed conversion overwrites the result with the fallback, which is 0 unless given.
    int32_t result = 5;
    EXPECT_FALSE(CE::TryConvertTo("abc", result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(CE::TryConvertTo(1e12, result, -1));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(CE::TryConvertTo("9", result, -1));
    EXPECT_EQ(result, 9);
}

}  // namespace
