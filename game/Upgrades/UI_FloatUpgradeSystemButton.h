#pragma once

#include "game/Upgrades/UI_UpgradeSystemButton.h"

namespace trelk_game::Scripts::UpgradeSystem {

/// The buy button of a track with real values.
class UI_FloatUpgradeSystemButton : public UI_UpgradeSystemButton<float> {};

}  // namespace trelk_game::Scripts::UpgradeSystem
