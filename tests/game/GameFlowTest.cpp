// The game flow: level events turned into screen states, the continue button (counter, spawn,
// save file) and the restart button, with the set-up errors that leave everything as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/References/TransformReference.h"
#include "engine/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFlow/UI_ContinueButton.h"
#include "game/GameFlow/UI_Handler.h"
#include "game/GameFlow/UI_RestartButton.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Levels/LevelsHandler.h"
#include "storage/StorageSystem.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"

namespace {

using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Trelk::Systems::Storage::StorageSystem;
using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;
using trelk_game::Scripts::UI_ContinueButton;
using trelk_game::Scripts::UI_Handler;
using trelk_game::Scripts::UI_RestartButton;
using Lines = std::vector<std::string>;

// The name of each state the machine announces.
struct StateLog {
    // Keeps repeats, so a state that is selected twice in a row shows up twice.
    Lines names;
    void Changed(UIState* state) { names.push_back(state->Name()); }
};

// The exact text expected in the save file. The value stored under "Level" is itself JSON held in
// a string, so its quotes are escaped. For 5 the file reads
// {"Level":"{\"defaultValue\":0,\"val\":5}"}.
std::string SavedCounter(int value) {
    return R"({"Level":"{\"defaultValue\":0,\"val\":)" + std::to_string(value) + R"(}"})";
}

// The game's flow as its content wires it: one counter for the level list, the continue
// button and the save file; the spawner's level-started event and the cars' and level's
// outcome events heard by the UI handler; three levels.
class GameFlowTest : public testing::Test {
protected:
    // Assets are wired before LoadAssets, so they load with their references in place. The scene
    // objects follow, because their components refer to those assets.
    GameFlowTest() {
        t.world.SetPersistentDataPath(folder.Path());
        storage._gameData._dataVariables = {&counter};
        storage.onSaveEvents = {&save};
        // The list position comes from the counter modulo the three levels: 4 gives index 1, Level
        // B, and 5 gives index 2, Level C. The names share the prefix that LevelsInScene looks
        // for.
        for (const char* name : {"Level A", "Level B", "Level C"}) {
            levels.levels.push_back(Trelk::Level{&t.world.CreateTemplate(name)});
        }
        levels._currentLevel = &counter;
        spawner._levelsHandler = &levels;
        spawner._levelStarted_Event = &started;
        spawner._currentLevelTransform = &t.world.CreateAsset<TransformReference>("CurrentLevel");
        for (UIState* state : {&gameplay, &complete, &failedState}) state->_system = &ui;
        ui.onStateChanged.Subscribe(engine::Delegate<UIState*>::Bind<&StateLog::Changed>(&states));
        t.world.LoadAssets();

        engine::SceneObject& flow = t.world.CreateSceneObject("Flow");
        // Kept inactive while the fields are filled, so the handler is first enabled with its
        // events and states set. Enabled earlier, it would find them empty.
        flow.SetActive(false);
        handler = &flow.AddComponent<UI_Handler>();
        handler->_levelStarted_Event = &started;
        handler->_levelComplete_Event = &done;
        handler->_levelFailed_Event = &failed;
        handler->_gameplay_State = &gameplay;
        handler->_levelComplete_State = &complete;
        handler->_levelFailed_State = &failedState;
        flow.SetActive(true);

        // The buttons need no such care, as they look at their fields when clicked. Tests rely on
        // this when they clear a field later and expect the next click to notice.
        continueButton = &Button<UI_ContinueButton>("Continue");
        continueButton->_currentLevel = &counter;
        continueButton->_levelSpawner = &spawner;
        continueButton->_save_Event = &save;
        restartButton = &Button<UI_RestartButton>("Restart");
        restartButton->_levelSpawner = &spawner;
    }

    template <class T>
    T& Button(const std::string& name) {
        engine::SceneObject& object = t.world.CreateSceneObject<engine::RectTransform>(name);
        return object.AddComponent<T>();
    }
    // Goes through the engine's button rather than calling the handler directly, so the connection
    // between the two is tested as well.
    static void Click(Trelk::Systems::Core::UIElements::ButtonElement& element) {
        element.ThisButton()->Click();
    }
    std::string LevelInScene() const {
        const engine::SceneObject* level = spawner.CurrentLevelObject();
        return level != nullptr ? level->Name() : "none";
    }
    // Counts the roots whose names begin with "Level ", since rfind from position 0 can match only
    // at the start. The spawner knows just its current level, so a copy left behind would show up
    // here as a count of 2.
    int LevelsInScene() const {
        int count = 0;
        for (engine::SceneObject* root : t.world.RootObjects()) {
            count += root->Name().rfind("Level ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Declared before the world so that it is destroyed after it: the storage path points into
    // this folder for as long as the world lives.
    testing_support::TempFolder folder;
    testing_support::TestWorld t;
    IntVariable& counter = t.world.CreateAsset<IntVariable>("Level");
    SimpleEvent& save = t.world.CreateAsset<SimpleEvent>("SaveEvent");
    SimpleEvent& started = t.world.CreateAsset<SimpleEvent>("LevelStarted");
    SimpleEvent& done = t.world.CreateAsset<SimpleEvent>("LevelDone");
    SimpleEvent& failed = t.world.CreateAsset<SimpleEvent>("LevelFailed");
    StorageSystem& storage = t.world.CreateAsset<StorageSystem>("StorageSystem");
    Trelk::LevelsHandler& levels = t.world.CreateAsset<Trelk::LevelsHandler>("LevelsHandler");
    Trelk::LevelSpawner& spawner = t.world.CreateAsset<Trelk::LevelSpawner>("LevelSpawner");
    UISystem& ui = t.world.CreateAsset<UISystem>("UISystem");
    UIState& gameplay = t.world.CreateAsset<UIState>("Gameplay");
    UIState& complete = t.world.CreateAsset<UIState>("LevelComplete");
    UIState& failedState = t.world.CreateAsset<UIState>("LevelFailedState");
    StateLog states;
    UI_Handler* handler = nullptr;
    UI_ContinueButton* continueButton = nullptr;
    UI_RestartButton* restartButton = nullptr;
};

struct FlowCase {
    const char* name;
    // The events raised in order: 's'tarted, 'd'one, 'f'ailed.
    const char* events;
    Lines announced;
};

class UIHandlerTest : public GameFlowTest, public testing::WithParamInterface<FlowCase> {};

// The announced states are compared as a full list, so both their order and their number count. In
// "sff" the second failure has to announce the same state again rather than be dropped as no
// change.
TEST_P(UIHandlerTest, EachEventSelectsItsStateOncePerRaise) {
    for (const char* e = GetParam().events; *e != '\0'; ++e) {
        (*e == 's' ? started : *e == 'd' ? done : failed).Invoke();
    }
    EXPECT_EQ(states.names, GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(
    Events, UIHandlerTest,
    testing::Values(FlowCase{"StartedShowsGameplay", "s", {"Gameplay"}},
                    FlowCase{"FailedThenDoneEndsComplete",
                             "sfd",
                             {"Gameplay", "LevelFailedState", "LevelComplete"}},
                    FlowCase{"DoneThenFailedEndsFailed",
                             "sdf",
                             {"Gameplay", "LevelComplete", "LevelFailedState"}},
                    FlowCase{"ASecondFailureSelectsAgain",
                             "sff",
                             {"Gameplay", "LevelFailedState", "LevelFailedState"}}),
    testing_support::CaseName{});

// Events raised while the handler is disabled are lost, not kept for later: after it is enabled
// again, only the new one shows.
TEST_F(GameFlowTest, ADisabledHandlerChangesNoScreen) {
    handler->SetEnabled(false);
    started.Invoke();
    failed.Invoke();
    EXPECT_EQ(states.names, Lines{});
    handler->SetEnabled(true);
    done.Invoke();
    EXPECT_EQ(states.names, (Lines{"LevelComplete"}));
}

// The counter goes from 4 to 5, which spawns Level C, and two more clicks pass through 6, Level A,
// to 7, Level B. Gameplay appears because spawning raises the started event, which the handler
// hears.
TEST_F(GameFlowTest, ContinueAdvancesTheCounterSpawnsTheNextLevelAndSaves) {
    counter.SetValueWithoutNotify(4);
    Click(*continueButton);
    EXPECT_EQ(counter.Value(), 5);
    EXPECT_EQ(LevelInScene(), "Level C");
    // The file holds the new value, so the save has to come after the counter has advanced.
    EXPECT_EQ(folder.Read("data.qz"), SavedCounter(5));
    EXPECT_EQ(states.names, (Lines{"Gameplay"}));

    Click(*continueButton);
    Click(*continueButton);
    EXPECT_EQ(counter.Value(), 7);
    EXPECT_EQ(LevelInScene(), "Level B");
    EXPECT_EQ(LevelsInScene(), 1) << "each spawn destroys the level before at once";
    EXPECT_EQ(folder.Read("data.qz"), SavedCounter(7));
    EXPECT_EQ(t.Errors(), Lines{});
}

TEST_F(GameFlowTest, RestartSpawnsTheSameLevelAgainAndSavesNothing) {
    counter.SetValueWithoutNotify(4);
    // Puts a file with 4 in place first, so the later read shows that the restart did not write an
    // advanced counter.
    storage.Save();
    spawner.SpawnCurrentLevel();
    // A Ref turns false once its object is destroyed, so it can be tested after the click, where a
    // raw pointer would dangle.
    const engine::Ref<engine::SceneObject> before = spawner.CurrentLevelObject();
    Click(*restartButton);
    EXPECT_EQ(counter.Value(), 4);
    EXPECT_EQ(LevelInScene(), "Level B");
    EXPECT_FALSE(before) << "the old copy was destroyed for a fresh one";
    EXPECT_EQ(LevelsInScene(), 1);
    EXPECT_EQ(folder.Read("data.qz"), SavedCounter(4));
    // One entry comes from the direct spawn and one from the restart.
    EXPECT_EQ(states.names, (Lines{"Gameplay", "Gameplay"}));

    // Without a spawner the click must not announce a state, so the count stays at 2 and one error
    // line is added.
    restartButton->_levelSpawner = nullptr;
    Click(*restartButton);
    EXPECT_EQ(states.names.size(), 2u);
    EXPECT_EQ(t.Errors(),
              (Lines{": UI_RestartButton on 'Restart' has no level spawner; the click does not "
                     "restart"}));
}

struct RefusalCase {
    const char* name;
    // The fixture's members are protected, so these lambdas cannot reach them through the first
    // argument. The button and the counter are passed separately for that reason.
    void (*arrange)(GameFlowTest&, UI_ContinueButton&, IntVariable&);
    std::string error;
};

class ContinueRefusalTest : public GameFlowTest, public testing::WithParamInterface<RefusalCase> {};

// Refusal has to come before any step is taken: the counter, the scene, the screen state and the
// save file are all checked. A click that advanced the counter and then found no spawner would
// fail here.
TEST_P(ContinueRefusalTest, ChangesNothingAndReportsWhy) {
    counter.SetValueWithoutNotify(4);
    GetParam().arrange(*this, *continueButton, counter);
    // Read after arrange, because one case moves the counter away from 4.
    const int32_t value = counter.Value();
    Click(*continueButton);
    EXPECT_EQ(counter.Value(), value);
    EXPECT_EQ(LevelInScene(), "none");
    EXPECT_EQ(states.names, Lines{});
    EXPECT_FALSE(folder.Exists("data.qz"));
    EXPECT_EQ(t.Errors(), (Lines{GetParam().error}));
}

INSTANTIATE_TEST_SUITE_P(
    SetUpErrors, ContinueRefusalTest,
    testing::Values(
        RefusalCase{
            "NoCounter",
            [](GameFlowTest&, UI_ContinueButton& b, IntVariable&) { b._currentLevel = nullptr; },
            ": UI_ContinueButton on 'Continue' has no level counter; the click does not "
            "continue"},
        RefusalCase{
            "NoSpawner",
            [](GameFlowTest&, UI_ContinueButton& b, IntVariable&) { b._levelSpawner = nullptr; },
            ": UI_ContinueButton on 'Continue' has no level spawner; the click does not "
            "continue"},
        RefusalCase{
            "NoSaveEvent",
            [](GameFlowTest&, UI_ContinueButton& b, IntVariable&) { b._save_Event = nullptr; },
            ": UI_ContinueButton on 'Continue' has no save event; the click does not "
            "continue"},
        RefusalCase{"CounterAtTheTopOfItsRange",
                    [](GameFlowTest&, UI_ContinueButton&, IntVariable& c) {
                        // Adding one to this value would overflow a signed 32-bit integer, so the
                        // button has to test for it before advancing.
                        c.SetValueWithoutNotify(std::numeric_limits<int32_t>::max());
                    },
                    ": UI_ContinueButton on 'Continue' cannot continue: the level counter Level "
                    "is at its largest value (2147483647)"}),
    testing_support::CaseName{});

TEST_F(GameFlowTest, AHandlerMissingAnEventOrAStateReportsIt) {
    engine::SceneObject& object = t.world.CreateSceneObject("Bare");
    auto& bare = object.AddComponent<UI_Handler>();
    // Switching the object off and on enables the handler once more, yet the expected log has one
    // line for each missing event. Missing states are not reported up front: the failed state
    // appears only because it is asked for below.
    object.SetActive(false);
    object.SetActive(true);
    bare.ShowLevelFailed();
    EXPECT_EQ(
        t.Errors(),
        (Lines{": UI_Handler on 'Bare' has no _levelStarted_Event; that event changes no screen",
               ": UI_Handler on 'Bare' has no _levelComplete_Event; that event changes no "
               "screen",
               ": UI_Handler on 'Bare' has no _levelFailed_Event; that event changes no screen",
               ": UI_Handler on 'Bare' has no _levelFailed_State to select"}));
}

}  // namespace
