#pragma once

#include "game/Upgrades/UpgradeSystem.h"

/// An upgrade track with real values.
class FloatUpgradeSystem : public UpgradeSystem<float> {};
