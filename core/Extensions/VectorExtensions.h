#pragma once

#include "core/Collections/WorldRandom.h"
#include "core/Extensions/FloatExtensions.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

/// Helpers on vectors, called with the vector first. Random values are drawn from the current
/// World's random source (both ends included), so seeding the World fixes them.
class VectorExtensions {
public:
    /// a - b / 2: the lower corner of a box of size b centred on a.
    static engine::Vector2 CornerMin(engine::Vector2 a, engine::Vector2 b) { return a - b / 2.0f; }
    /// a + b / 2: the upper corner of a box of size b centred on a.
    static engine::Vector2 CornerMax(engine::Vector2 a, engine::Vector2 b) { return a + b / 2.0f; }
    /// A random float in [v.x, v.y].
    static float GetRandom(engine::Vector2 v) {
        return collections_detail::WorldRandom().Range(v.x, v.y);
    }
    /// The vector with one coordinate replaced.
    static engine::Vector2 SetX(engine::Vector2 v, float value) { return {value, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float value) { return {v.x, value}; }
    static engine::Vector3 SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
    /// Per coordinate a random float between a's and b's, drawn for x, then y, then z.
    static engine::Vector3 GetRandom(engine::Vector3 a, engine::Vector3 b) {
        engine::Random& random = collections_detail::WorldRandom();
        // One statement per draw, so the order x, y, z is plain.
        const float x = random.Range(a.x, b.x);
        const float y = random.Range(a.y, b.y);
        const float z = random.Range(a.z, b.z);
        return {x, y, z};
    }
    /// (v.x - width / 2 + 0.5, height / 2 - v.y, 0): a grid cell to a position centred on the
    /// grid.
    static engine::Vector3 ToCenteredPosition(engine::Vector3 v, float width, float height) {
        return {v.x - width / 2.0f + 0.5f, height / 2.0f - v.y, 0.0f};
    }
    /// FloatExtensions::ToInt of x, y and z, in this order (so an error names the first
    /// coordinate out of range).
    static engine::Vector3Int ToVector3Int(engine::Vector3 v) {
        const int32_t x = FloatExtensions::ToInt(v.x);
        const int32_t y = FloatExtensions::ToInt(v.y);
        const int32_t z = FloatExtensions::ToInt(v.z);
        return {x, y, z};
    }
};
