#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace frontend {

/// How the program was asked to run, from its command line:
///   (nothing)                             a window on the display, in real time;
///   --frames N [--screenshot FILE.png]    N frames of 1/60 s offscreen (no window, no display
///                                         needed), the last one written as a PNG file;
///   --frames N --window                   the window, closed after N frames (smoke tests).
struct LaunchOptions {
    /// The one-line summary of the accepted arguments.
    static constexpr std::string_view kUsage =
        "usage: [--size WIDTHxHEIGHT] [--frames N [--screenshot FILE.png | --window]]";

    /// Frames to run, at least 1; 0 runs the window until the game quits.
    int frames = 0;
    /// Where the offscreen run writes its last frame; empty writes nothing.
    std::filesystem::path screenshot;
    /// The frames run in the window rather than offscreen.
    bool window = false;
    /// The screen's size in pixels for an offscreen run, or the window's first size; 0 keeps
    /// the World's own.
    int width = 0;
    int height = 0;

    bool Offscreen() const { return frames > 0 && !window; }
};

/// Reads the arguments after the program's name. False with `error` set (one line) on an
/// unknown argument, a missing or malformed value, a screenshot without offscreen frames, or
/// the window flag without frames; `options` is then left as it was.
bool ParseLaunchOptions(std::span<const std::string_view> arguments, LaunchOptions& options,
                        std::string& error);

}  // namespace frontend
