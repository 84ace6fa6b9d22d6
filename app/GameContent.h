#pragma once

#include "engine/World.h"

namespace app {

/// Builds the game's assets and scene into `world`: the progress variables and the storage
/// system that keeps them, the lifecycle component, the dispatcher and the start-up sequencer
/// over the game's systems, triggered by the awake event. When every system is handled the
/// World is asked to quit.
void BuildGame(engine::World& world);

}  // namespace app
