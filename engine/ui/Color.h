#pragma once

#include "engine/FieldVisitor.h"

namespace engine {

/// A colour as four floats, red, green, blue and alpha, each normally in [0, 1] (values outside
/// are kept as they are; drawing clamps them).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// a + (b - a) × t per channel, t clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

/// The float group of a colour: r, g, b, a (its serialized form).
inline FloatGroup MakeFloatGroup(Color& c) {
    return {{&c.r, &c.g, &c.b, &c.a}, {"r", "g", "b", "a"}, 4};
}

}  // namespace engine
