#pragma once

#include "engine/AssetMenu.h"

/// Puts the framework's asset types (events, variables, the start-up sequencer and its
/// sequence, references, pools) in the asset menu.
void RegisterCoreAssetTypes(engine::AssetMenu& menu);
