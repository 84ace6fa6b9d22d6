#include "app/Levels/CircuitPath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app {

namespace {

using engine::Vector2;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// One rounded corner: the arc from where it leaves the side before to where it joins the
// side after.
struct Arc {
    Vector2 start;
    Vector2 end;
    Vector2 centre;
    float turn = 0.0f;  // signed, radians; positive turns left (counter-clockwise seen from above)
};

Arc RoundCorner(Vector2 before, Vector2 corner, Vector2 after, float radius) {
    const Vector2 in = (corner - before).Normalized();
    const Vector2 out = (after - corner).Normalized();
    const float turn = std::atan2(Cross(in, out), Vector2::Dot(in, out));
    // The arc touches both sides this far from the corner.
    const float tangent = radius * std::tan(std::fabs(turn) * 0.5f);
    Arc arc;
    arc.start = corner - in * tangent;
    arc.end = corner + out * tangent;
    const Vector2 left{-in.y, in.x};
    arc.centre = arc.start + left * (turn >= 0.0f ? radius : -radius);
    arc.turn = turn;
    return arc;
}

void AppendArc(const Arc& arc, std::vector<Vector2>& out) {
    const float step = kArcStepDegrees * 3.14159265f / 180.0f;
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(arc.turn) / step)));
    const Vector2 spoke = arc.start - arc.centre;
    for (int k = 0; k <= segments; ++k) {
        const float share = static_cast<float>(k) / static_cast<float>(segments);
        out.push_back(arc.centre + Rotate(spoke, arc.turn * share));
    }
}

}  // namespace

CircuitPath TraceCircuit(const CarDesign& car) {
    const std::vector<Vector2>& c = car.corners;
    const std::size_t n = c.size();
    CircuitPath path;
    if (n < 3) return path;
    std::vector<Arc> arcs(n);
    for (std::size_t i = 0; i < n; ++i) {
        arcs[i] = RoundCorner(c[(i + n - 1) % n], c[i], c[(i + 1) % n], car.cornerRadius);
    }
    // The car drives from its parking side (start -> start + 1) into the next corner first.
    const std::size_t start =
        static_cast<std::size_t>(std::clamp(car.startSide, 0, static_cast<int>(n) - 1));
    for (std::size_t k = 1; k <= n; ++k) AppendArc(arcs[(start + k) % n], path.waypoints);
    const Vector2 heading = (c[(start + 1) % n] - c[start]).Normalized();
    const Vector2 straightStart = arcs[start].end;
    path.waypoints.push_back(straightStart +
                             heading * std::max(kMinFinishRun, car.park - kRollOut));
    path.parkPosition = straightStart + heading * car.park;
    path.parkHeading = heading;
    return path;
}

}  // namespace app
