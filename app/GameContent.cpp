/*
 * Assembles the whole game in one function, BuildGame. It creates the assets first and joins them
 * by pointers: events, progress, sounds, level templates, the start-up sequence and the screens.
 * Then it loads the assets and creates the scene objects that use them. The order carries the
 * start-up: the object raising the awake event is made last, when all that reacts to it is in
 * place. From there the sequencer starts the systems, and the spawner follows storage.
 */
#include "app/GameContent.h"

#include "app/Content/CarSounds.h"
#include "app/Levels/GameCamera.h"
#include "app/Levels/LevelBuilder.h"
#include "core/Events/LifecycleEvents.h"
#include "core/Events/TypedEvents.h"
#include "core/References/AssetReferencer.h"
#include "core/References/TransformReference.h"
#include "core/Systems/SystemsHandler.h"
#include "core/Systems/SystemsHandlingSequence.h"
#include "core/Utility/Dispatcher.h"
#include "engine/Delegate.h"
#include "game/GameFlow/UI_Handler.h"
#include "game/Gameplay/CarController.h"
#include "game/Gameplay/Level.h"
#include "game/Input/RaycastEvents.h"

namespace app {

namespace {

using Trelk::Systems::Core::Events::BoolEvent;
using Trelk::Systems::Core::Events::LifecycleEvents;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::Handler::SystemsHandler;
using Trelk::Systems::Core::Handler::SystemsHandlingSequence;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;

// The two upgrade tracks: what each level gives and what it costs (row 0 is where a track
// starts; row L's price takes it from L - 1 to L).
void FillUpgrades(Game& game) {
    // Each row is {value, price}. Buying engine level 1 costs 100 and raises the value from 100 to
    // 110; the whole track costs 100 + 180 + 260 + 400 = 940 coins, the grip track 470.
    game.engineUpgrade->_upgradeValues = {{100, 0}, {110, 100}, {120, 180}, {135, 260}, {150, 400}};
    game.gripUpgrade->_upgradeValues = {{1.0f, 0}, {1.1f, 80}, {1.2f, 150}, {1.35f, 240}};
    // Both tracks are paid from the same coins and share one save event.
    game.engineUpgrade->_currencyVariable = game.coins;
    game.engineUpgrade->_onSave = game.save;
    game.gripUpgrade->_currencyVariable = game.coins;
    game.gripUpgrade->_onSave = game.save;
}

}  // namespace

// The world owns the assets and objects made here; the returned Game only points at them, so it
// must not be used after the world is gone.
Game BuildGame(engine::World& world) {
    Game game;
    auto& awake = world.CreateAsset<SimpleEvent>("AwakeEvent");
    auto& start = world.CreateAsset<SimpleEvent>("StartEvent");
    auto& pause = world.CreateAsset<SimpleEvent>("PauseEvent");
    auto& resume = world.CreateAsset<SimpleEvent>("ResumeEvent");
    auto& quit = world.CreateAsset<SimpleEvent>("QuitEvent");
    auto& pauseFlag = world.CreateAsset<BoolEvent>("PauseFlagEvent");
    game.allSystemsHandled = &world.CreateAsset<SimpleEvent>("AllSystemsHandled");
    game.levelStarted = &world.CreateAsset<SimpleEvent>("LevelStarted");
    game.levelDone = &world.CreateAsset<SimpleEvent>("LevelDone");
    game.levelFailed = &world.CreateAsset<SimpleEvent>("LevelFailed");
    game.save = &world.CreateAsset<SimpleEvent>("SaveEvent");

    // Progress, kept in the save file under these names.
    game.level = &world.CreateAsset<IntVariable>("Level");
    game.coins = &world.CreateAsset<IntVariable>("Coins");
    // Set both as the default and as the current value, so a player without a save starts with
    // these coins. No listener is told, since this is set-up and not a gain.
    game.coins->defaultValue = kStartingCoins;
    game.coins->SetValueWithoutNotify(kStartingCoins);
    game.engineUpgrade =
        &world.CreateAsset<trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem>(
            "EngineUpgrade");
    game.gripUpgrade = &world.CreateAsset<FloatUpgradeSystem>("GripUpgrade");
    // Copies the coin and save pointers into the tracks, so it has to run after both have been
    // created; earlier it would copy whatever Game held before.
    FillUpgrades(game);
    game.storage = &world.CreateAsset<Trelk::Systems::Storage::StorageSystem>("StorageSystem");
    // All that survives a restart. A new kind of progress has to be added to this list as well as
    // created.
    game.storage->_gameData._dataVariables = {game.level, game.coins, game.engineUpgrade,
                                              game.gripUpgrade};
    game.storage->onSaveEvents = {game.save};

    auto& ui = world.CreateAsset<Trelk::Systems::UI::UISystem>("UISystem");
    game.input = &world.CreateAsset<CustomInput>("CustomInput");
    // The same event that starts the systems below, so the input asset hears of start-up too.
    game.input->_awake = &awake;
    game.sounds = BuildGameSounds(world);

    // The levels: each car reacts to touches, fails the level when it crashes and makes its
    // sounds; each level is done when all its cars have finished.
    game.levels = &world.CreateAsset<Trelk::LevelsHandler>("LevelsHandler");
    game.levels->_currentLevel = game.level;
    LevelDecorators decorators;
    // Run for the cars while the templates are built. The lambdas capture the local `game` by
    // reference, so they must not be kept beyond this function, and the input, event and sounds
    // they read have to be set before the build.
    decorators.car = [&](engine::SceneObject& car) {
        car.AddComponent<trelk_game::Scripts::RaycastEvents>()._customInput = game.input;
        car.AddComponent<trelk_project_base::trelk_game::Scripts::Gameplay::CarController>()
            ._levelFailed_Event = game.levelFailed;
        car.AddComponent<CarSounds>().sounds = game.sounds.cars;
    };
    decorators.level = [&](engine::SceneObject& level,
                           const std::vector<engine::AutomaticDriver*>& cars) {
        auto& outcome =
            level.AddComponent<trelk_project_base::trelk_game::Scripts::Gameplay::Level>();
        // The outcome needs the complete list of cars, because a level is done only when the last
        // of them has finished.
        for (engine::AutomaticDriver* car : cars) outcome._carControllers.emplace_back(car);
        outcome._levelDone_Event = game.levelDone;
    };
    for (engine::SceneObject* level : BuildLevelTemplates(world, decorators)) {
        // Keeps the order of the templates, so the first one built is the level at counter 0.
        game.levels->levels.push_back(Trelk::Level{level});
    }
    game.spawner = &world.CreateAsset<Trelk::LevelSpawner>("LevelSpawner");
    game.spawner->_levelsHandler = game.levels;
    game.spawner->_levelStarted_Event = game.levelStarted;
    game.spawner->_currentLevelTransform =
        &world.CreateAsset<TransformReference>("CurrentLevelTransform");

    // Start-up: the spawner waits for storage, so the first level is the saved one.
    auto& sequence = world.CreateAsset<SystemsHandlingSequence>("SystemsHandlingSequence");
    // Each entry names a system and the systems it waits for. Only the spawner waits for another:
    // without storage in its list it could spawn a level before the saved counter is read.
    sequence.systemsToHandle = {{game.storage, {}, false},
                                {&ui, {}, false},
                                {game.spawner, {game.storage}, false},
                                {game.sounds.system, {}, false}};
    auto& handler = world.CreateAsset<SystemsHandler>("SystemsHandler");
    handler._sequence = &sequence;
    handler._onAllSystemsHandled = game.allSystemsHandled;
    // The handler does nothing by itself at this point; the sequence begins when this event is
    // raised at the end of the function.
    handler._whenToHandle = &awake;

    ScreenAssets screenAssets;
    screenAssets.ui = &ui;
    screenAssets.level = game.level;
    screenAssets.coins = game.coins;
    screenAssets.engineUpgrade = game.engineUpgrade;
    screenAssets.gripUpgrade = game.gripUpgrade;
    screenAssets.spawner = game.spawner;
    screenAssets.save = game.save;
    screenAssets.input = game.input;
    screenAssets.sounds = game.sounds.interface;
    // Built after the sounds, tracks and spawner, because the screens take over these pointers as
    // they are now; a field filled in later would not reach them.
    game.screens = BuildGameScreens(world, screenAssets);

    // The level-complete fanfare.
    game.levelDone->AddListener(engine::Delegate<>::Bind(
        game.sounds.interface,
        [](Trelk::Systems::Audio::AudioData* sounds) { sounds->Play("LevelComplete"); }));
    // Loads what was created so far, after the fields are joined and before any scene object below
    // starts to use the assets.
    world.LoadAssets();

    // The dispatcher first, so the begin and end lines posted during the awake raise have a
    // queue to go to.
    world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
    world.CreateSceneObject("Assets").AddComponent<Trelk::AssetReferencer>();
    game.camera = &CreateGameCamera(world);

    engine::SceneObject& flow = world.CreateSceneObject("UI_Handler");
    flow.SetActive(false);  // fields are set before it wakes
    auto& uiHandler = flow.AddComponent<trelk_game::Scripts::UI_Handler>();
    // Three events paired with three states: a started level shows gameplay, a finished one the
    // complete screen, a crash the failed screen. Upgrades has no event, as only buttons open it.
    uiHandler._levelStarted_Event = game.levelStarted;
    uiHandler._levelComplete_Event = game.levelDone;
    uiHandler._levelFailed_Event = game.levelFailed;
    uiHandler._gameplay_State = game.screens.gameplay;
    uiHandler._levelComplete_State = game.screens.complete;
    uiHandler._levelFailed_State = game.screens.failed;
    // Awake before the lifecycle object below, so the handler already listens when the first level
    // starts.
    flow.SetActive(true);

    // Last: its awake raises the awake event, which starts the sequencer.
    auto& lifecycleObject = world.CreateSceneObject("LifecycleEvents");
    lifecycleObject.SetActive(false);  // fields are set before it wakes
    auto& lifecycle = lifecycleObject.AddComponent<LifecycleEvents>();
    lifecycle._awakeEvent = &awake;
    lifecycle._startEvent = &start;
    lifecycle._pauseEv = &pause;
    lifecycle._resumeEv = &resume;
    lifecycle._quitEvent = &quit;
    lifecycle._pauseEvent = &pauseFlag;
    // Start-up begins inside this call, so code added after it would run with the awake event
    // already raised.
    lifecycleObject.SetActive(true);
    return game;
}

}  // namespace app
