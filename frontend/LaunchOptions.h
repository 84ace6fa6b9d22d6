#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace frontend {

/// How the program was asked to run, from its command line:
///   (nothing)                             a window on the display, in real time;
///   --frames N [--screenshot FILE.png]    N frames of 1/60 s offscreen (no window, no display
///                                         needed), the last one written as a PNG file.
struct LaunchOptions {
    /// The one-line summary of the accepted arguments.
    static constexpr std::string_view kUsage = "usage: [--frames N [--screenshot FILE.png]]";

    /// Frames to run offscreen, at least 1; 0 runs the window.
    int frames = 0;
    /// Where the offscreen run writes its last frame; empty writes nothing.
    std::filesystem::path screenshot;

    bool Offscreen() const { return frames > 0; }
};

/// Reads the arguments after the program's name. False with `error` set (one line) on an
/// unknown argument, a missing or malformed value, or a screenshot without frames; `options` is
/// then left as it was.
bool ParseLaunchOptions(std::span<const std::string_view> arguments, LaunchOptions& options,
                        std::string& error);

}  // namespace frontend
