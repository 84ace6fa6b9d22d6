#include "game/AssetMenuEntries.h"

#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"

void RegisterGameAssetTypes(engine::AssetMenu& menu) {
    // Upgrade tracks.
    menu.Register<trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem>(
        "Assets/UpgradeSystem/Int");
    menu.Register<FloatUpgradeSystem>("Assets/UpgradeSystem/Float");
}
