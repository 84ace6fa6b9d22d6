#pragma once

#include "engine/AssetMenu.h"

/// Puts the storage system and the local storage asset in the asset menu.
void RegisterStorageAssetTypes(engine::AssetMenu& menu);
