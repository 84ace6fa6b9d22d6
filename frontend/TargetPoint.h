#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Camera.h"
#include "engine/Vector3.h"

namespace frontend {

/// Where a point lands on a target `screenHeight` pixels tall, in pixels with rows counted from
/// the top (SDL's way): seen through `camera`, or for nullptr (an overlay canvas, whose world
/// space is the screen's pixels) taken as it is. Nothing for a point the camera cannot show (at
/// or behind its near plane), where the projection would mirror it.
inline std::optional<SDL_FPoint> TargetPoint(const engine::Camera* camera, float screenHeight,
                                             engine::Vector3 world) {
    if (camera == nullptr) return SDL_FPoint{world.x, screenHeight - world.y};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    if (!(screen.z >= camera->NearClipPlane())) return std::nullopt;
    return SDL_FPoint{screen.x, screenHeight - screen.y};
}

}  // namespace frontend
