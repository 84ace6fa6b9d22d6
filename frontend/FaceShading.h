#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Vector3.h"
#include "engine/ui/Color.h"

namespace frontend {

/// The unit direction towards the scene's one light, in world space: high above, a little to
/// the left of and behind a camera looking along +z, so that tops are the brightest faces and
/// the sides of a box differ from each other and from its front.
inline constexpr engine::Vector3 kLightDirection{-2.0f / 7.0f, 6.0f / 7.0f, -3.0f / 7.0f};
/// The share of a colour that every face shows whatever its direction.
inline constexpr float kAmbientLight = 0.5f;

/// Brightness of a face with unit normal `normal`, in [kAmbientLight, 1]: the ambient share
/// plus the rest by how directly the light falls on it.
inline float FaceShade(engine::Vector3 normal) {
    const float direct = std::max(0.0f, engine::Vector3::Dot(normal, kLightDirection));
    return kAmbientLight + (1.0f - kAmbientLight) * direct;
}

/// One channel in [0, 1] (clamped; NaN as 0) as a byte, rounded.
inline Uint8 ChannelByte(float value) {
    if (!(value > 0.0f)) return 0;
    return static_cast<Uint8>(std::lround(std::min(value, 1.0f) * 255.0f));
}

/// The colour a face of `color` with unit normal `normal` is filled with: red, green and blue
/// scaled by FaceShade, alpha as it is.
inline SDL_Color ShadedColor(const engine::Color& color, engine::Vector3 normal) {
    const float shade = FaceShade(normal);
    return {ChannelByte(color.r * shade), ChannelByte(color.g * shade),
            ChannelByte(color.b * shade), ChannelByte(color.a)};
}

}  // namespace frontend
