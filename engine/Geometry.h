#pragma once

#include <array>
#include <cmath>

#include "engine/Vector3.h"

namespace engine {

/// A half line from `origin` along `direction` (unit length when made by the engine).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    /// The point `distance` world units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A plane: the points p with Dot(normal, p) + distance = 0. The side the normal points to is
/// the inside (positive side).
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    /// Signed distance of `point` from the plane, positive on the inside (for a unit normal).
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
};

/// An axis-aligned box in world units: its centre and its half size per axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
};

/// True when the box is at least partly on the inside of every plane. A box that straddles
/// two planes outside their common corner still counts as inside, as in any six-plane test.
inline bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box) {
    for (const Plane& plane : planes) {
        // The box's corner farthest along the normal decides whether any of it is inside.
        const Vector3 corner{
            box.center.x + (plane.normal.x >= 0.0f ? box.extents.x : -box.extents.x),
            box.center.y + (plane.normal.y >= 0.0f ? box.extents.y : -box.extents.y),
            box.center.z + (plane.normal.z >= 0.0f ? box.extents.z : -box.extents.z)};
        if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
