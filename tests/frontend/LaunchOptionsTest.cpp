// The command line: the window by default, offscreen frames with an optional screenshot.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frontend/LaunchOptions.h"
#include "tests/support/CaseName.h"

namespace {

// A table of command lines is run through ParseLaunchOptions, each row giving either the options
// expected from an accepted line or the exact error of a refused one. The parameterised test
// checks one row at a time and, for a refusal, also that the options passed in were left as they
// were. A separate test covers --size, reusing one options object so that refused sizes run
// against values already accepted.
struct OptionsCase {
    const char* name;
    std::vector<std::string_view> arguments;
    bool accepted;
    int frames;              // when accepted
    const char* screenshot;  // when accepted
    const char* error;       // when refused
    bool window = false;     // when accepted
};

class ParseOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptions, ReadsTheCommandLine) {
    const OptionsCase& c = GetParam();
    frontend::LaunchOptions options;
    // No row uses 99, so a kept value and a newly set one cannot be confused. An accepted line
    // must replace it even without --frames: the empty command line expects 0.
    options.frames = 99;  // refused lines leave the options alone
    std::string error;
    // ASSERT stops here on the wrong outcome, since the checks below make sense only for the
    // expected one.
    ASSERT_EQ(frontend::ParseLaunchOptions(c.arguments, options, error), c.accepted) << error;
    if (c.accepted) {
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.window, c.window);
        // Frames alone do not make a run offscreen: 30 frames with --window still use the window,
        // and with no arguments the count is 0.
        EXPECT_EQ(options.Offscreen(), c.frames > 0 && !c.window);
        EXPECT_EQ(options.screenshot.string(), c.screenshot);
        EXPECT_EQ(error, "");
    } else {
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(options.frames, 99);
    }
}

// Error texts are compared whole, so rewording a message means changing its row too. The rows also
// fix that options may come in either order, that digits followed by other characters are refused,
// and that a number too large for 32 bits is reported as out of range.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseOptions,
    testing::Values(
        OptionsCase{"NothingOpensTheWindow", {}, true, 0, "", ""},
        OptionsCase{"FramesAlone", {"--frames", "120"}, true, 120, "", ""},
        OptionsCase{"FramesAndScreenshot",
                    {"--frames", "3", "--screenshot", "out/shot.png"},
                    true,
                    3,
                    "out/shot.png",
                    ""},
        OptionsCase{
            "ScreenshotFirst", {"--screenshot", "a.png", "--frames", "1"}, true, 1, "a.png", ""},
        OptionsCase{"ScreenshotNeedsFrames",
                    {"--screenshot", "a.png"},
                    false,
                    0,
                    "",
                    "--screenshot needs --frames N: screenshots come from offscreen runs"},
        OptionsCase{"ZeroFrames",
                    {"--frames", "0"},
                    false,
                    0,
                    "",
                    "--frames needs a whole number from 1 to 1000000, not '0'"},
        OptionsCase{"NotANumber",
                    {"--frames", "12x"},
                    false,
                    0,
                    "",
                    "--frames needs a whole number from 1 to 1000000, not '12x'"},
        OptionsCase{"TooManyFrames",
                    {"--frames", "99999999999"},
                    false,
                    0,
                    "",
                    "--frames needs a whole number from 1 to 1000000, not '99999999999'"},
        OptionsCase{"FramesInTheWindow", {"--window", "--frames", "30"}, true, 30, "", "", true},
        OptionsCase{"WindowNeedsFrames",
                    {"--window"},
                    false,
                    0,
                    "",
                    "--window needs --frames N: the window runs until the game quits without it"},
        OptionsCase{"NoScreenshotOfTheWindow",
                    {"--frames", "3", "--window", "--screenshot", "a.png"},
                    false,
                    0,
                    "",
                    "--screenshot cannot go with --window: screenshots come from offscreen runs"},
        OptionsCase{"MissingValue", {"--frames"}, false, 0, "", "--frames needs a value"},
        OptionsCase{"EmptyFileName",
                    {"--frames", "1", "--screenshot", ""},
                    false,
                    0,
                    "",
                    "--screenshot needs a file name"},
        OptionsCase{
            "UnknownArgument", {"--fullscreen"}, false, 0, "", "unknown argument '--fullscreen'"}),
    testing_support::CaseName{});

}  // namespace

namespace {

// A plain TEST can share this name because the parameterised cases run under "Lines/ParseOptions".
TEST(ParseOptions, SizeGivesTheScreenInPixels) {
    frontend::LaunchOptions options;
    std::string error;
    const std::vector<std::string_view> landscape{"--size", "1280x720", "--frames", "2"};
    ASSERT_TRUE(frontend::ParseLaunchOptions(landscape, options, error)) << error;
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 720);
    // Covers a missing separator, a missing side, zero, a negative number, a width above 8192 and
    // text that is no number. All of them give the same message, quoting the value as it was
    // typed.
    for (std::string_view bad : {"1280", "x720", "1280x", "0x720", "1280x-1", "9000x10", "a x b"}) {
        const std::vector<std::string_view> line{"--size", bad};
        EXPECT_FALSE(frontend::ParseLaunchOptions(line, options, error)) << bad;
        EXPECT_EQ(error, "--size needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '" +
                             std::string(bad) + "'");
    }
    // Storing the width before checking the whole value would let "9000x10" overwrite it.
    EXPECT_EQ(options.width, 1280);  // refused lines leave the options alone
}

}  // namespace
