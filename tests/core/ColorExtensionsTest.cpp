/*
 * Pins down the colour helpers: hex text to colour and back, channel to byte, alpha changes and
 * colour mark-up. Parsing is strict and throws on bad text, while conversion to bytes accepts any
 * float.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "core/Extensions/ColorExtensions.h"
#include "core/Extensions/StringColorExtensions.h"

namespace {

using CE = ColorExtensions;
using engine::Color;

// Three pairs leave alpha at 1; a fourth pair sets it.
TEST(ColorExtensions, FromHexReadsThreeOrFourPairs) {
    EXPECT_EQ(CE::FromHex("#FF8000"), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(CE::FromHex("00FF0080"), (Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}));
    // Every "#" is removed, wherever it stands; lower-case digits read too.
    EXPECT_EQ(CE::FromHex("#ff#8000#"), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
}

TEST(ColorExtensions, FromHexOfShortOrBadTextFails) {
    for (const char* text :
         {"", "#", "FF80", "#FF800", "FF80001", "GG0000", "FF 000", "FF00007Z"}) {
        EXPECT_THROW(CE::FromHex(text), std::invalid_argument) << text;
    }
}

TEST(ColorExtensions, ToHexTruncatesEachChannelAndLeavesAlphaOut) {
    EXPECT_EQ(CE::ToHex({1.0f, 0.5f, 0.0f, 0.25f}), "#FF7F00");
    EXPECT_EQ(CE::ToHex({-1.0f, 2.0f, 0.1f, 1.0f}), "#00FF19");
}

TEST(ColorExtensions, ToByteClampsAndMapsNaNToZero) {
    EXPECT_EQ(CE::ToByte(0.5f), 127);
    EXPECT_EQ(CE::ToByte(1.0f), 255);
    EXPECT_EQ(CE::ToByte(-0.5f), 0);
    EXPECT_EQ(CE::ToByte(7.0f), 255);
    EXPECT_EQ(CE::ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(CE::ToByte(std::numeric_limits<float>::infinity()), 255);
}

TEST(ColorExtensions, AlphaHelpersKeepTheColourAndDoNotClamp) {
    const Color c{0.1f, 0.2f, 0.3f, 0.5f};
    EXPECT_EQ(CE::SetAlpha(c, 0.9f), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
    // Alpha may leave the range 0 to 1 here; only the byte conversion clamps.
    EXPECT_EQ(CE::AddAlpha(c, 1.0f).a, 1.5f);
    EXPECT_EQ(CE::SubtractAlpha(c, 1.0f).a, -0.5f);
}

TEST(ColorExtensions, ColorizeWrapsTheTextInColourMarkUp) {
    EXPECT_EQ(CE::Colorize("x", "red"), "<color=red>x</color>");
    EXPECT_EQ(StringColorExtensions::Colorize("x", "#00FF00"), "<color=#00FF00>x</color>");
}

}  // namespace
