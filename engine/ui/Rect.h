#pragma once

#include "engine/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: its lower-left corner (x, y) and its size, in the units of the
/// space it lives in (a rectangle transform's local units, or screen pixels).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// True for a point inside; the lower and left edges count as inside, the upper and right
    /// edges do not, so two rectangles that share an edge never both contain a point on it.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

}  // namespace engine
