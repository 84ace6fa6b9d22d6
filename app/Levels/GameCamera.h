#pragma once

#include "engine/Camera.h"
#include "engine/World.h"

namespace app {

/// Makes the game's one camera, a root scene object "Main Camera" marked main: fixed for the
/// whole game, above and in front of the level area, looking down at it at an angle. It is
/// placed so that every level, whole, stays inside the screen with room for the game's texts
/// along the top, both on a phone held upright (9:16) and in a landscape window (16:9); the
/// field of view is vertical, so the narrower portrait screen sets the level's width.
engine::Camera& CreateGameCamera(engine::World& world);

}  // namespace app
