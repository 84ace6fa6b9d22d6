#pragma once

#include <ostream>

#include "frontend/LaunchOptions.h"
#include "frontend/PointerInput.h"

namespace engine {
class World;
}

namespace frontend {

/// Runs `options.frames` frames of 1/60 s drawn into an image of the World's screen size, with
/// no window and no display; stops early once the game quits. The last frame drawn is written
/// to `options.screenshot` when one is named. Returns 0, or 1 with one line on `errors` when the
/// image cannot be made or written.
int RunOffscreen(engine::World& world, const LaunchOptions& options, std::ostream& errors);

/// Opens a resizable window shaped like the World's screen, scaled to fit the display, and runs
/// frames in real time at the clock's target frame rate until the game quits, or for
/// `options.frames` frames when that is above 0; the window's events reach the World (see
/// EventPump), its mouse and touch input reach `pointers` (nullptr drops them; not owned;
/// PointerRouting gives them to the engine's pointer routing). The sound device plays the
/// World's audio while the window is open (AudioDevice; without one the game runs silent, with
/// one warning in the log) and is closed before this returns. Returns 0 once the game has quit
/// or the frames have run, or 1 with one line on `errors`: with no display (SDL then picks its
/// offscreen driver) the line says how to run offscreen.
int RunWindowed(engine::World& world, const LaunchOptions& options, PointerInput* pointers,
                std::ostream& errors);

}  // namespace frontend
