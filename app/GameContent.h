#pragma once

#include <vector>

#include "app/Content/GameScreens.h"
#include "app/Content/GameSounds.h"
#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "game/Input/CustomInput.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Levels/LevelsHandler.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "storage/StorageSystem.h"

namespace app {

/// The coins a new player starts with. No part of the game earns more, so these are all the
/// player can spend on upgrades.
inline constexpr int32_t kStartingCoins = 600;

/// The assets and scene objects of the game that tests, tools and the front end look at.
struct Game {
    Trelk::Systems::Core::ReactiveVariables::IntVariable* level = nullptr;
    Trelk::Systems::Core::ReactiveVariables::IntVariable* coins = nullptr;
    trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem* engineUpgrade = nullptr;
    FloatUpgradeSystem* gripUpgrade = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* save = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* levelStarted = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* levelDone = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* levelFailed = nullptr;
    Trelk::Systems::Core::Events::SimpleEvent* allSystemsHandled = nullptr;
    Trelk::Systems::Storage::StorageSystem* storage = nullptr;
    Trelk::LevelsHandler* levels = nullptr;
    Trelk::LevelSpawner* spawner = nullptr;
    CustomInput* input = nullptr;
    GameSounds sounds;
    GameScreens screens;
    engine::Camera* camera = nullptr;
};

/// Builds the whole game into `world`: the progress (level counter, coins, upgrade tracks)
/// kept in the save file, the storage, interface, level and audio systems started in order by
/// the start-up sequencer when the game wakes, the level list, the camera, the screens and the
/// sounds. The first frames then start the game at the saved level.
Game BuildGame(engine::World& world);

}  // namespace app
