#pragma once

#include <vector>

#include "app/Levels/LevelDesign.h"
#include "engine/Vector2.h"

namespace app {

/// The line a car of a level drives, traced from its design: ground-plane points (x, z) in
/// world units.
struct CircuitPath {
    /// The waypoints in driving order: the arcs of the rounded corners, the first one where
    /// the arc after the car's parking side begins. The last one stands on the parking side,
    /// just short of the parking place: the car's last lap ends once it drives straight again,
    /// and it rolls to a stop about where it was parked.
    std::vector<engine::Vector2> waypoints;
    /// Where the car is parked, and its heading there (unit length, along the parking side).
    engine::Vector2 parkPosition;
    engine::Vector2 parkHeading;
};

/// Traces the circuit of `car`: each corner rounded by an arc of the car's corner radius,
/// waypoints at most kArcStepDegrees apart along it. A design whose arcs do not fit on its
/// sides gives arcs that overlap; the level tests catch that as a car that does not finish.
CircuitPath TraceCircuit(const CarDesign& car);

/// Largest angle between two waypoints of an arc, in degrees.
inline constexpr float kArcStepDegrees = 15.0f;
/// Least distance of the last waypoint from where the parking side's straight begins, in world
/// units: the lap ends a few units before it, and the car must have come out of the corner by
/// then so that it rolls on straight.
inline constexpr float kMinFinishRun = 5.0f;
/// How far a car rolls on past the last waypoint once its last lap has ended, in world units
/// (measured: the lap ends a few units before the waypoint, then the car stops within five).
inline constexpr float kRollOut = 1.6f;

}  // namespace app
