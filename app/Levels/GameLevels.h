#pragma once

#include <vector>

#include "app/Levels/LevelDesign.h"

namespace app {

/// The game's levels in playing order, easiest first, each with its tap schedules.
const std::vector<LevelDesign>& GameLevels();

}  // namespace app
