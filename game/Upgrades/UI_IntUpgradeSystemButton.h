#pragma once

#include "game/Upgrades/UI_UpgradeSystemButton.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The buy button of a track with integer values.
class UI_IntUpgradeSystemButton : public UI_UpgradeSystemButton<int> {};

}  // namespace trelk_game::Scripts::UpgradeSystem
