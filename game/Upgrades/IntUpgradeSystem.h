#pragma once

#include "game/Upgrades/UpgradeSystem.h"

namespace trelk_mordan::Scripts::Systems::UpgradeSystem {

/// An upgrade track with integer values.
class IntUpgradeSystem : public ::UpgradeSystem<int> {};

}  // namespace trelk_mordan::Scripts::Systems::UpgradeSystem
