#pragma once

#include <array>
#include <cstddef>

#include "engine/Vector3.h"

namespace engine {

/// One flat convex polygon of a renderer's surface, in world space: what the front end shades,
/// clips and fills.
struct RenderFace {
    static constexpr std::size_t kMaxCorners = 4;
    /// The corners in order around the polygon; only the first `cornerCount` are used.
    std::array<Vector3, kMaxCorners> corners{};
    /// 3 or 4.
    std::size_t cornerCount = 0;
    /// Unit normal. On a one-sided face it points out of the shape, and the face is seen only
    /// from that side (the back faces of a closed shape are hidden behind its front faces).
    Vector3 normal;
    /// Seen from both sides (flat shapes that have no inside).
    bool twoSided = false;
};

}  // namespace engine
