#pragma once

#include "engine/AssetMenu.h"

/// Puts the gameplay asset types (upgrade tracks, ...) in the asset menu.
void RegisterGameAssetTypes(engine::AssetMenu& menu);
