#pragma once

namespace engine {
class AssetMenu;
}

/// Registers the game layer's asset types under their asset-menu paths.
void RegisterGameAssetTypes(engine::AssetMenu& menu);
