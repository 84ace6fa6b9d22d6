#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/Geometry.h"
#include "engine/Vector3.h"
#include "engine/render/RenderFace.h"

namespace engine {

/// The smallest axis-aligned box holding `count` points (count >= 1); a zero box at the origin
/// for none.
inline Bounds BoundsOfPoints(const Vector3* points, std::size_t count) {
    if (count == 0) return {};
    Vector3 low = points[0];
    Vector3 high = points[0];
    for (std::size_t i = 1; i < count; ++i) {
        low = {std::min(low.x, points[i].x), std::min(low.y, points[i].y),
               std::min(low.z, points[i].z)};
        high = {std::max(high.x, points[i].x), std::max(high.y, points[i].y),
                std::max(high.z, points[i].z)};
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

/// The unit normal of a face's plane, Cross(corner 1 - corner 0, corner 2 - corner 0) in
/// direction (so it follows the corners' winding; callers turn it the way they need); zero for
/// a face with no area.
inline Vector3 FaceNormal(const RenderFace& face) {
    // Across the diagonals, so a quad whose first three corners fall on one line still works.
    const std::size_t last = face.cornerCount - 1;
    const Vector3 a = face.corners[face.cornerCount == 4 ? 2 : 1] - face.corners[0];
    const Vector3 b = face.corners[last] - face.corners[face.cornerCount == 4 ? 1 : 0];
    return Vector3::Cross(a, b).Normalized();
}

}  // namespace engine
