#pragma once

#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace app {

/// One car of a level with the closed circuit it laps. The circuit is a polygon on the ground
/// plane whose corners are rounded into arcs; the car is parked on one of its straight sides
/// and drives the corners in the listed order. Ground-plane points are (x, z) in world units:
/// x to the right of the screen, z up it.
struct CarDesign {
    /// The polygon's corners in driving order (at least three). A side may cross another, so
    /// a figure of eight is four corners.
    std::vector<engine::Vector2> corners;
    /// Radius of the arc that rounds each corner, in world units (6 or more, so the car turns
    /// it at cruise speed). The two arcs of a side together must fit on it.
    float cornerRadius = 6.0f;
    /// The side the car is parked on: from corners[startSide] to the corner after it.
    int startSide = 0;
    /// Where the car's centre stands on that side, in world units from where the arc before
    /// it ends. A car that finishes rolls to a stop back about there; at less than 6.6 it
    /// stops a little further on.
    float park = 8.0f;
    /// Laps to drive before the car stops (1 or 2).
    int laps = 1;
};

/// A touch on one car: the car (its index in LevelDesign::cars) is started `time` seconds after
/// its level was spawned, as a touch starts it (engine on, then can-control on) in the first
/// frame that begins at or after that time.
struct Tap {
    int car = 0;
    double time = 0.0;
};

/// A level: its cars and two tap schedules that belong to it. With `winning` every car finishes
/// its laps with no collision at all; with `wrong` (empty for a level of one car, which has
/// nothing to hit) some car collides.
struct LevelDesign {
    /// The name of the level's template.
    std::string name;
    std::vector<CarDesign> cars;
    std::vector<Tap> winning;
    std::vector<Tap> wrong;
};

}  // namespace app
