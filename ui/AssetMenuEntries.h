#pragma once

namespace engine {
class AssetMenu;
}

/// Registers the asset types of the UI layer under their asset-menu paths
/// ("Trelk/Systems/UI/UISystem", "Trelk/Systems/UI/UIState", "Trelk/Systems/UI/UISubState"),
/// so content can make them by path. Safe to call again: a path registered twice keeps one
/// entry.
void RegisterUiAssetTypes(engine::AssetMenu& menu);
