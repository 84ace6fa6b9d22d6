// One level's whole road, headless, in a game built from engine and game objects as the
// content builds it: start-up through the sequencer over storage, screens, spawner and audio;
// a touch on the car; the lap; the level done; the complete screen; continue; and a second run
// on the same data folder that starts where the player left off.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Events/LifecycleEvents.h"
#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/References/AssetReferencer.h"
#include "core/References/TransformReference.h"
#include "core/Systems/SystemsHandler.h"
#include "core/Systems/SystemsHandlingSequence.h"
#include "core/Utility/Dispatcher.h"
#include "engine/Camera.h"
#include "engine/Delegate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WaypointCircuit.h"
#include "game/Audio/AudioSystem.h"
#include "game/GameFlow/UI_ContinueButton.h"
#include "game/GameFlow/UI_Handler.h"
#include "game/GameFlow/UI_RestartButton.h"
#include "game/Gameplay/Level.h"
#include "game/Input/CustomInput.h"
#include "game/Input/InputArea.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Levels/LevelsHandler.h"
#include "storage/StorageSystem.h"
#include "tests/engine/vehicle/CircuitScene.h"
#include "tests/game/GameplayScene.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/TestWorld.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Trelk::Systems::Core::Events::BoolEvent;
using Trelk::Systems::Core::Events::LifecycleEvents;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::Handler::SystemsHandler;
using Trelk::Systems::Core::Handler::SystemsHandlingSequence;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;
using Lines = std::vector<std::string>;

constexpr float kCircuitRadius = 12.0f;
constexpr int kWaypoints = 8;
// The continue button: 200 x 100 canvas units in the lower-left corner of the screen.
const Vector2 kContinueAt{140, 160};
const Vector2 kRestartAt{940, 160};

// The name of each state the machine announces.
struct StateLog {
    // Keeps the name at the moment of the change, so the whole sequence can be compared later. The
    // state is dereferenced unchecked and must not be null.
    Lines names;
    void Changed(UIState* state) { names.push_back(state->Name()); }
};

// The game as its content makes it, in one World. Assets first, then the level templates,
// then the scene, whose lifecycle object wakes last and so fires start-up.
struct Game {
    // Order matters throughout: activating the lifecycle object at the end starts the game from
    // inside this constructor, so everything start-up touches has to be wired by then, and the
    // world's data path has to be set before a Game is made.
    explicit Game(engine::World& w) : world(w) {
        auto& awake = Asset<SimpleEvent>("AwakeEvent");
        auto& allHandled = Asset<SimpleEvent>("AllSystemsHandled");
        levelStarted = &Asset<SimpleEvent>("LevelStarted");
        auto& levelDone = Asset<SimpleEvent>("LevelDone");
        auto& levelFailed = Asset<SimpleEvent>("LevelFailed");
        auto& save = Asset<SimpleEvent>("SaveEvent");

        counter = &Asset<IntVariable>("Level");
        auto& storage = Asset<Trelk::Systems::Storage::StorageSystem>("StorageSystem");
        // The counter is what gets saved: raising save writes it to disk, and handling the storage
        // system at start-up reads it back. The asset's name, "Level", becomes its key in the
        // file.
        storage._gameData._dataVariables = {counter};
        storage.onSaveEvents = {&save};

        // Assigned before the three State() calls, which store ui as each state's _system.
        ui = &Asset<UISystem>("UISystem");
        gameplay = &State("Gameplay");
        complete = &State("LevelComplete");
        failed = &State("LevelFailed");
        // Subscribed before start-up, so the first announcement, Gameplay, is recorded too.
        ui->onStateChanged.Subscribe(engine::Delegate<UIState*>::Bind<&StateLog::Changed>(&states));

        auto& levels = Asset<Trelk::LevelsHandler>("LevelsHandler");
        // Storage, levels handler and continue button share this one counter. If one of them had
        // another, the saved and the spawned level would drift apart.
        levels._currentLevel = counter;
        spawner = &Asset<Trelk::LevelSpawner>("LevelSpawner");
        spawner->_levelsHandler = &levels;
        spawner->_levelStarted_Event = levelStarted;
        spawner->_currentLevelTransform = &Asset<TransformReference>("CurrentLevelTransform");

        auto& mixer = Asset<engine::AudioMixer>("Mixer");
        SceneObject& sourceTemplate = world.CreateTemplate("AudioSource");
        sourceTemplate.AddComponent<engine::AudioSource>().SetOutputAudioMixerGroup(
            &mixer.CreateGroup("Master"));
        auto& audio = Asset<Kolvex::Systems::Audio::AudioSystem>("AudioSystem");
        audio.audioSourcePrefab = sourceTemplate.GetComponent<engine::AudioSource>();
        audio.audioMixer = &mixer;

        input = &Asset<CustomInput>("CustomInput");
        input->_awake = &awake;

        // The spawner waits for storage, so the first level is the saved counter's.
        auto& sequence = Asset<SystemsHandlingSequence>("SystemsHandlingSequence");
        sequence.systemsToHandle = {{&storage, {}, false},
                                    {ui, {}, false},
                                    {spawner, {&storage}, false},
                                    {&audio, {}, false}};
        auto& handler = Asset<SystemsHandler>("SystemsHandler");
        handler._sequence = &sequence;
        handler._onAllSystemsHandled = &allHandled;
        handler._whenToHandle = &awake;

        // Two levels are needed, since Continue moves the counter from 0 to 1 and the test then
        // expects a different level by name.
        for (int i = 0; i < 2; ++i) {
            levels.levels.push_back(Trelk::Level{&LevelTemplate(i, levelFailed, levelDone)});
        }
        world.LoadAssets();

        world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
        world.CreateSceneObject("Assets").AddComponent<Trelk::AssetReferencer>();
        // Overhead, looking down: +z of the world is up on the screen.
        gameplay_test::MakeCamera(world, {0, 60, 0}, {90, 0, 0});

        SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        SceneObject& area = Ui("InputArea", canvas, {0, 0}, {0, 0});
        // Anchors from 0 to 1 with a zero size stretch the area over the entire canvas, so a touch
        // on the car reaches the input wherever it stands. The area covers the buttons' places as
        // well, and the tap on Continue still has to arrive at the button.
        Rect(area).SetAnchorMin({0, 0});
        Rect(area).SetAnchorMax({1, 1});
        area.AddComponent<engine::Image>();
        area.AddComponent<InputArea>()._customInput = input;
        // The offset is from the canvas centre. For kContinueAt to hit the button's middle, that
        // centre lies at (540, 960): 540 - 400 = 140 and 960 - 800 = 160. Moving the button means
        // moving the constant with it.
        auto& continueButton = Ui("ContinueButton", canvas, {200, 100}, {-400, -800})
                                   .AddComponent<trelk_game::Scripts::UI_ContinueButton>();
        continueButton._currentLevel = counter;
        continueButton._levelSpawner = spawner;
        continueButton._save_Event = &save;
        Ui("RestartButton", canvas, {200, 100}, {400, -800})
            .AddComponent<trelk_game::Scripts::UI_RestartButton>()
            ._levelSpawner = spawner;

        SceneObject& flow = world.CreateSceneObject("UI_Handler");
        // Held inactive until its events and states are set, then activated before the lifecycle
        // object: start-up spawns a level and raises LevelStarted, which this handler turns into
        // the Gameplay state.
        flow.SetActive(false);
        auto& uiHandler = flow.AddComponent<trelk_game::Scripts::UI_Handler>();
        uiHandler._levelStarted_Event = levelStarted;
        uiHandler._levelComplete_Event = &levelDone;
        uiHandler._levelFailed_Event = &levelFailed;
        uiHandler._gameplay_State = gameplay;
        uiHandler._levelComplete_State = complete;
        uiHandler._levelFailed_State = failed;
        flow.SetActive(true);

        SceneObject& lifecycleObject = world.CreateSceneObject("LifecycleEvents");
        lifecycleObject.SetActive(false);
        auto& lifecycle = lifecycleObject.AddComponent<LifecycleEvents>();
        lifecycle._awakeEvent = &awake;
        lifecycle._startEvent = &Asset<SimpleEvent>("StartEvent");
        lifecycle._pauseEv = &Asset<SimpleEvent>("PauseEvent");
        lifecycle._resumeEv = &Asset<SimpleEvent>("ResumeEvent");
        lifecycle._quitEvent = &Asset<SimpleEvent>("QuitEvent");
        lifecycle._pauseEvent = &Asset<BoolEvent>("PauseFlagEvent");
        // A second call, because the lifecycle events above were created after the first one.
        world.LoadAssets();
        // Start-up begins here: the awake event reaches the systems handler, which works through
        // the sequence.
        lifecycleObject.SetActive(true);
    }

    template <class T>
    T& Asset(const std::string& name) {
        return world.CreateAsset<T>(name);
    }
    UIState& State(const std::string& name) {
        UIState& state = Asset<UIState>(name);
        state._system = ui;
        return state;
    }
    // The cast is unchecked, so only objects created with a RectTransform may be passed.
    static engine::RectTransform& Rect(SceneObject& object) {
        return static_cast<engine::RectTransform&>(object.GetTransform());
    }
    SceneObject& Ui(const std::string& name, SceneObject& parent, Vector2 size, Vector2 offset) {
        SceneObject& object =
            world.CreateSceneObject<engine::RectTransform>(name, &parent.GetTransform());
        Rect(object).SetSizeDelta(size);
        Rect(object).SetAnchoredPosition(offset);
        return object;
    }

    // A level: a circuit of waypoints, one parked car at its first waypoint that stops after
    // one lap, and the gameplay level waiting for that car.
    SceneObject& LevelTemplate(int index, SimpleEvent& levelFailed, SimpleEvent& levelDone) {
        SceneObject& level = world.CreateTemplate("Level " + std::to_string(index));
        engine::WaypointCircuit& circuit =
            testing_support::MakeCircuit(world, &level.GetTransform(), {},
                                         kCircuitRadius + static_cast<float>(index), kWaypoints);
        SceneObject& car = world.CreateTemplate("Car", &level.GetTransform());
        const Vector3 start = testing_support::WaypointPosition({}, kCircuitRadius, 0, kWaypoints);
        car.GetTransform().SetPosition(start);
        car.GetTransform().SetLocalEulerAngles({0, 90, 0});  // toward the second waypoint
        gameplay_test::AddCar(car, input, &levelFailed, {true, true, true, true});
        // Parked until touched: the test expects the tap on the car to start its engine, so the
        // car must not set off by itself.
        car.GetComponent<engine::VehicleController>()->SetCanControl(false);
        auto& driver = *car.GetComponent<engine::AutomaticDriver>();
        driver.SetCircuit(&circuit);
        driver.SetStopAfterLaps(true);
        // With a limit of 1, one round ends the drive; isFinished then reports it.
        driver.SetLapLimit(1);
        auto& gameplayLevel =
            level.AddComponent<trelk_project_base::trelk_game::Scripts::Gameplay::Level>();
        // This points at the template's own car. The test relies on the spawned level watching the
        // car that was spawned with it.
        gameplayLevel._carControllers.emplace_back(&driver);
        gameplayLevel._levelDone_Event = &levelDone;
        return level;
    }

    // Answering "none" for a missing level gives the comparisons a readable failure.
    std::string LevelInScene() const {
        const SceneObject* level = spawner->CurrentLevelObject();
        return level != nullptr ? level->Name() : "none";
    }
    // Follows each pointer unchecked, so a level with a child named "Car" must be in the scene.
    // The result belongs to that level; look it up again once another has been spawned.
    engine::AutomaticDriver& Driver() const {
        return *spawner->CurrentLevelObject()
                    ->GetTransform()
                    .Find("Car")
                    ->GetSceneObject()
                    .GetComponent<engine::AutomaticDriver>();
    }
    // A tap (press and release) queued at a screen point, delivered in the next frame.
    void Tap(Vector2 at) {
        auto& pointer = world.GetModule<engine::PointerInput>();
        pointer.Press(0, at);
        pointer.Release(0, at);
    }

    engine::World& world;
    SimpleEvent* levelStarted = nullptr;
    IntVariable* counter = nullptr;
    UISystem* ui = nullptr;
    UIState* gameplay = nullptr;
    UIState* complete = nullptr;
    UIState* failed = nullptr;
    Trelk::LevelSpawner* spawner = nullptr;
    CustomInput* input = nullptr;
    StateLog states;
};

// The two blocks are two runs of the game. Each builds its own world and destroys it at the end of
// the block, so the folder, declared outside, is what carries the progress across.
TEST(WholeRoadTest, FromStartUpThroughALapAndContinueToTheNextRun) {
    testing_support::TempFolder folder;
    {
        auto t = std::make_unique<testing_support::TestWorld>();
        // Has to precede Game, whose constructor already sets off the loading of storage.
        t->world.SetPersistentDataPath(folder.Path());
        Game game(t->world);
        t->Frames(1);
        const Lines lines = t->Lines();
        EXPECT_NE(
            std::find(lines.begin(), lines.end(), ": <color=#FFFF00>ALL systems handled!</color>"),
            lines.end());
        // An ASSERT, since Driver() below would dereference a missing level.
        ASSERT_EQ(game.LevelInScene(), "Level 0");
        EXPECT_EQ(game.ui->CurrentState.Get(), game.gameplay);

        // A touch at the car's place on the screen starts it.
        engine::AutomaticDriver& driver = game.Driver();
        // Computing the touch point from the car's position keeps it right when circuit or camera
        // change. z is the distance in front of the camera; x and y are of no use unless it is
        // positive.
        const Vector3 car =
            engine::Camera::Main(t->world)->WorldToScreenPoint(driver.GetTransform().Position());
        ASSERT_GT(car.z, 0.0f) << "the car is in front of the camera";
        game.Tap({car.x, car.y});
        t->Frames(1);
        EXPECT_TRUE(
            driver.GetSceneObject().GetComponent<engine::VehicleController>()->EngineRunning());

        // It laps its circuit and stops; the level is done 1.0 s after the finish.
        double finishedAt = -1;
        // Gives up after 3600 frames, a minute at 60 frames a second, so a stuck car fails the
        // test instead of hanging it. The time is taken in the first frame that sees isFinished;
        // -1 means not yet.
        for (int frame = 0; frame < 60 * 60 && finishedAt < 0; ++frame) {
            t->Frames(1);
            if (driver.isFinished) finishedAt = t->world.GetClock().Time();
        }
        ASSERT_GE(finishedAt, 0) << "the car never finished its lap";
        EXPECT_EQ(driver.LapsCompleted(), 1);
        // Stops just short of the delay: 60 frames make 1.0 s, and 1.5 frames less leaves 58.5.
        // The single frame after it must land on finishedAt + 1.0, so this call has to run 59
        // frames. The half frame keeps rounding errors away from a frame boundary.
        t->Seconds(1.0 - 1.5 / 60);
        EXPECT_EQ(game.ui->CurrentState.Get(), game.gameplay) << "not yet";
        t->Frames(1);
        EXPECT_EQ(game.ui->CurrentState.Get(), game.complete);
        EXPECT_NEAR(t->world.GetClock().Time(), finishedAt + 1.0, 1e-6);
        EXPECT_EQ(game.states.names, (Lines{"Gameplay", "LevelComplete"}));

        // Continue: the counter goes up, level 1 is spawned and the save file written.
        EXPECT_FALSE(folder.Exists("data.qz"));
        // One frame has to carry the whole chain from tap to save. No file existed before, so the
        // one read below comes from this click.
        game.Tap(kContinueAt);
        t->Frames(1);
        EXPECT_EQ(game.counter->Value(), 1);
        EXPECT_EQ(game.LevelInScene(), "Level 1");
        EXPECT_EQ(game.ui->CurrentState.Get(), game.gameplay);
        // The key is the counter asset's name, and the entry is itself JSON held in a string,
        // hence the escaped quotes. val is the current 1, while defaultValue stays 0.
        EXPECT_EQ(folder.Read("data.qz"), R"({"Level":"{\"defaultValue\":0,\"val\":1}"})");
        EXPECT_EQ(t->Errors(), Lines{});
    }
    {
        // The next run on the same data folder starts at level 1.
        auto t = std::make_unique<testing_support::TestWorld>();
        t->world.SetPersistentDataPath(folder.Path());
        Game game(t->world);
        t->Frames(1);
        // A counter without a file gave level 0 in the first run, so the 1 comes from the saved
        // file. Level 1 in the scene shows that the spawner ran after storage had loaded.
        EXPECT_EQ(game.counter->Value(), 1);
        EXPECT_EQ(game.LevelInScene(), "Level 1");
        EXPECT_EQ(game.ui->CurrentState.Get(), game.gameplay);
        EXPECT_EQ(t->Errors(), Lines{});
    }
}

}  // namespace
