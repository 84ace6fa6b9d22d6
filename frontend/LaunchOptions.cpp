/*
 * Reads the arguments from left to right into a local LaunchOptions, checking each value as it is
 * met. Rules that span several options are tested after the loop, so the order of the arguments
 * does not matter. The caller's options are assigned only once everything has passed. An option
 * given twice keeps its last value.
 */
#include "frontend/LaunchOptions.h"

#include <charconv>

namespace frontend {

namespace {

// Frames an offscreen run may ask for: over an hour of game time at 60 frames a second.
constexpr int kMaxFrames = 1'000'000;
// The longest side a screen may ask for, in pixels.
constexpr int kMaxSide = 8192;

}  // namespace

bool ParseLaunchOptions(std::span<const std::string_view> arguments, LaunchOptions& options,
                        std::string& error) {
    LaunchOptions read;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--window") {
            read.window = true;
            continue;
        }
        if (name != "--frames" && name != "--screenshot" && name != "--size") {
            error = "unknown argument '" + std::string(name) + "'";
            return false;
        }
        if (i + 1 == arguments.size()) {
            error = std::string(name) + " needs a value";
            return false;
        }
        // Steps past the value so the loop does not read it as an option. Whatever follows is
        // taken as the value: in "--frames --window" the second word fails as a number.
        const std::string_view value = arguments[++i];
        if (name == "--frames") {
            int frames = 0;
            const auto [end, result] =
                std::from_chars(value.data(), value.data() + value.size(), frames);
            // Parsing stops at the first character that is not a digit, so "60x" reads 60 and is
            // caught by the end test. An empty or overflowing number is caught by the error code.
            if (result != std::errc{} || end != value.data() + value.size() || frames < 1 ||
                frames > kMaxFrames) {
                error = "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames) +
                        ", not '" + std::string(value) + "'";
                return false;
            }
            read.frames = frames;
        } else if (name == "--size") {
            // WIDTHxHEIGHT in pixels, each from 1 to kMaxSide.
            const std::size_t x = value.find('x');
            int width = 0;
            int height = 0;
            const char* first = value.data();
            const char* last = value.data() + value.size();
            // For "1280x720" the x is at 4, so the width must end there and the height at the end
            // of the text. The error codes are not read: an empty or overflowing side leaves its 0
            // in place and fails the lower bound. The npos test comes first because the pointers
            // after it depend on x.
            const bool ok = x != std::string_view::npos &&
                            std::from_chars(first, first + x, width).ptr == first + x &&
                            std::from_chars(first + x + 1, last, height).ptr == last &&
                            width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
            if (!ok) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from 1 to " +
                        std::to_string(kMaxSide) + ", not '" + std::string(value) + "'";
                return false;
            }
            read.width = width;
            read.height = height;
        } else {
            // An empty path means no screenshot, so accepting one here would silently drop the
            // request.
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            read.screenshot = std::filesystem::path(value);
        }
    }
    if (read.window && read.frames == 0) {
        error = "--window needs --frames N: the window runs until the game quits without it";
        return false;
    }
    if (!read.screenshot.empty() && read.window) {
        error = "--screenshot cannot go with --window: screenshots come from offscreen runs";
        return false;
    }
    // The window case has already returned, so this fails only when no frames were given.
    if (!read.screenshot.empty() && !read.Offscreen()) {
        error = "--screenshot needs --frames N: screenshots come from offscreen runs";
        return false;
    }
    options = std::move(read);
    return true;
}

}  // namespace frontend
