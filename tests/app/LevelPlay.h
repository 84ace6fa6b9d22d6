#pragma once

// Plays one level headless with a tap schedule, as a player would: the level's template copied
// into a World of its own with the game's camera, the clock stepped by hand at 1/60 s, each
// tap starting its car as a touch does (engine on, then can-control on), every contact of
// every car counted.

#include <string>
#include <vector>

#include "app/Levels/LevelDesign.h"
#include "engine/Vector3.h"

namespace app_testing {

/// What became of one car.
struct CarOutcome {
    bool finished = false;
    /// Seconds after the level started at which the car finished its laps; -1 when it did not.
    double finishTime = -1.0;
    /// Contacts that began with anything at all.
    int collisions = 0;
    /// Where the car was when play ended.
    engine::Vector3 position;
};

/// What became of the level.
struct PlayResult {
    std::vector<CarOutcome> cars;
    /// Seconds after the level started of the first contact; -1 when there was none.
    double firstCollision = -1.0;
    /// The error lines the World logged.
    std::vector<std::string> errors;

    int Collisions() const;
    bool AllFinished() const;
};

/// Plays `level` with `taps` until every car has finished and a few seconds more have passed
/// (so a car rolling out after its finish is watched too), or until `limitSeconds`.
PlayResult PlayLevel(const app::LevelDesign& level, const std::vector<app::Tap>& taps,
                     double limitSeconds = 90.0);

}  // namespace app_testing
