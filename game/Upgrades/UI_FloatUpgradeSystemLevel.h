#pragma once

#include "game/Upgrades/UI_UpgradeSystemLevel.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The level bar of a track with real values.
class UI_FloatUpgradeSystemLevel : public UI_UpgradeSystemLevel<float> {};

}  // namespace trelk_game::Scripts::UpgradeSystem
