#pragma once

#include "game/Upgrades/UI_UpgradeSystemLevel.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The level bar of a track with integer values.
class UI_IntUpgradeSystemLevel : public UI_UpgradeSystemLevel<int> {};

}  // namespace trelk_game::Scripts::UpgradeSystem
