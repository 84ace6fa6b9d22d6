/*
 * Runs one table of patterns through NumberText::Composite and compares each result with the
 * expected text, or with no value where the pattern must be rejected. Every row becomes its own
 * GoogleTest case through the parameterised fixture, so one wrong row does not hide the others. A
 * separate plain test covers NumberText::Decimal for integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/CaseName.h"
#include "ui/Displays/NumberText.h"

namespace {

// A composite pattern, the value given as argument 0 and the text expected; an empty
// expectation means the pattern counts as malformed.
struct PatternCase {
    const char* name;
    const char* pattern;
    // Kept as a float, not a double, because the expected digits follow the nearest float: 0.1f
    // printed with ten decimals ends in 15, not in zeros.
    float value;
    // No value and an empty string are different expectations: the first demands rejection, the
    // second would demand a valid pattern that prints nothing.
    std::optional<std::string> expected;
};

class NumberTextComposite : public testing::TestWithParam<PatternCase> {};

TEST_P(NumberTextComposite, FormatsTheValueOrRejectsThePattern) {
    const PatternCase& c = GetParam();
    // Two optionals are equal when both are empty or both hold the same text, so this single
    // comparison serves accepted and rejected patterns alike. The pattern is streamed to identify
    // the row on failure.
    EXPECT_EQ(NumberText::Composite(c.pattern, c.value), c.expected) << c.pattern;
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const std::optional<std::string> kMalformed;

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextComposite,
    testing::Values(
        // Placeholders, literal text and braces.
        PatternCase{"PlaceholderAlone", "{0}", 1.5f, "1.5"},
        PatternCase{"WholeFloatHasNoTrailingZeros", "{0}", 2.0f, "2"},
        PatternCase{"PlaceholderInText", "Speed: {0} m/s", 12.25f, "Speed: 12.25 m/s"},
        PatternCase{"NoPlaceholderKeepsTheText", "Coins", 3.0f, "Coins"},
        PatternCase{"PlaceholderTwice", "{0} / {0:F1}", 0.25f, "0.25 / 0.3"},
        PatternCase{"DoubledBracesAreLiteral", "{{{0}}} {{x}}", 4.0f, "{4} {x}"},
        PatternCase{"EmptyFormatIsTheGeneralForm", "{0:}", -0.5f, "-0.5"},
        PatternCase{"IndexWithLeadingZero", "{00}", 7.0f, "7"},
        PatternCase{"NotANumber", "{0:F2}", std::nanf(""), "NaN"},
        PatternCase{"Infinity", "{0:N0}", -kInfinity, "-Infinity"},
        // Fixed point, half away from zero on the exact value.
        PatternCase{"FixedDefaultsToTwoDigits", "{0:F}", 3.14159f, "3.14"},
        PatternCase{"FixedOneDigitRoundsAnExactHalfUp", "{0:F1}", 1.25f, "1.3"},
        PatternCase{"FixedOneDigitSeesTheBinaryValueBelowAHalf", "{0:F1}", 1.15f, "1.1"},
        PatternCase{"FixedNoDigitsRoundsAHalfAwayFromZero", "{0:F0}", -2.5f, "-3"},
        PatternCase{"FixedCarriesIntoANewDigit", "{0:f2}", 9.999f, "10.00"},
        PatternCase{"FixedRoundedToZeroHasNoSign", "{0:F2}", -0.001f, "0.00"},
        PatternCase{"FixedManyDigits", "{0:F10}", 0.1f, "0.1000000015"},
        // Number format: groups of three.
        PatternCase{"NumberNoDigits", "{0:N0}", 1234.5f, "1,235"},
        PatternCase{"NumberDefaultsToTwoDigits", "{0:N}", 1234567.0f, "1,234,567.00"},
        PatternCase{"NumberNegativeSmall", "{0:n1}", -999.96f, "-1,000.0"},
        // Custom digit patterns.
        PatternCase{"CustomPadsFractionZeros", "{0:0.00}", 1.5f, "1.50"},
        PatternCase{"CustomOptionalFractionDigits", "{0:0.##}", 1.5f, "1.5"},
        PatternCase{"CustomOptionalDigitsOnly", "{0:#.##}", 0.25f, ".25"},
        PatternCase{"CustomPadsWholeZeros", "{0:000}", 7.0f, "007"},
        PatternCase{"CustomMixedFraction", "{0:0.0#}", 2.0f, "2.0"},
        PatternCase{"CustomGroups", "{0:#,##0}", 1234567.0f, "1,234,567"},
        PatternCase{"CustomLiteralsAroundDigits", "{0:x0.0 km}", -12.34f, "-x12.3 km"},
        PatternCase{"CustomRoundedToZeroHasNoSign", "{0:0}", -0.4f, "0"},
        // Malformed or unsupported.
        PatternCase{"LoneOpeningBrace", "Score {0", 1.0f, kMalformed},
        PatternCase{"LoneClosingBrace", "Score } {0}", 1.0f, kMalformed},
        PatternCase{"OtherArgument", "{1}", 1.0f, kMalformed},
        PatternCase{"EmptyPlaceholder", "{}", 1.0f, kMalformed},
        PatternCase{"Alignment", "{0,5}", 1.0f, kMalformed},
        PatternCase{"BlankInPlaceholder", "{ 0}", 1.0f, kMalformed},
        PatternCase{"UnsupportedStandardLetter", "{0:E2}", 1.0f, kMalformed},
        PatternCase{"PrecisionAbove99", "{0:F100}", 1.0f, kMalformed},
        PatternCase{"Percent", "{0:0%}", 1.0f, kMalformed},
        PatternCase{"Sections", "{0:0;-0}", 1.0f, kMalformed},
        PatternCase{"ScalingComma", "{0:0,}", 1.0f, kMalformed},
        PatternCase{"TwoPoints", "{0:0.0.0}", 1.0f, kMalformed},
        PatternCase{"NoDigitPlaceholder", "{0:km}", 1.0f, kMalformed}),
    testing_support::CaseName{});

TEST(NumberText, IntegersAreDecimalDigitsWithAMinusSign) {
    EXPECT_EQ(NumberText::Decimal(0), "0");
    EXPECT_EQ(NumberText::Decimal(-42), "-42");
    // The smallest int32_t has no positive counterpart in its own type, so an implementation that
    // negates first and then prints the digits would overflow here.
    EXPECT_EQ(NumberText::Decimal(std::numeric_limits<int32_t>::min()), "-2147483648");
}

}  // namespace
