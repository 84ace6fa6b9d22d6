// The game as a player meets it, through its real content: the first level at start, taps on
// the cars where they are drawn, the level complete screen, continue, the save file, and a
// second start of the game on the same data folder; every level won through the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Levels/GameLevels.h"
#include "tests/app/GameSession.h"
#include "tests/storage/TempFolder.h"

namespace {

using app_testing::GameSession;

constexpr const char* kContinue = "CompleteScreen/Content/Panel/ContinueButton";
constexpr const char* kRestart = "FailedScreen/Content/Panel/RestartButton";

// Plays the taps of a schedule on the level on screen, each at its time after `start`.
void PlayTaps(GameSession& game, std::vector<app::Tap> taps, double start) {
    std::stable_sort(taps.begin(), taps.end(),
                     [](const app::Tap& a, const app::Tap& b) { return a.time < b.time; });
    for (const app::Tap& tap : taps) {
        game.RunUntil([&] { return game.t.world.GetClock().Time() >= start + tap.time; }, 60.0);
        game.TapCar(tap.car);
    }
}

// Runs frames until the level has started and its screen shows; the time it started at.
double WaitForLevel(GameSession& game) {
    EXPECT_TRUE(game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0));
    return game.t.world.GetClock().Time();
}

TEST(GameRoad, StartTapFinishContinueSaveAndComeBackToTheSavedLevel) {
    testing_support::TempFolder folder;
    {
        GameSession game(folder.Path(), 0, 0);
        const double start = WaitForLevel(game);
        EXPECT_EQ(game.game.level->Value(), 0);
        ASSERT_EQ(game.Cars().size(), 1u);
        EXPECT_FALSE(folder.Exists("data.qz"));  // nothing was saved yet

        PlayTaps(game, app::GameLevels()[0].winning, start);
        engine::AutomaticDriver* car = game.Cars()[0];
        ASSERT_TRUE(game.RunUntil([&] { return car->isFinished; }, 60.0));
        const double finished = game.t.world.GetClock().Time();
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == "LevelComplete"; }, 3.0));
        EXPECT_NEAR(game.t.world.GetClock().Time() - finished, 1.0, 0.05);

        game.Seconds(0.5);  // the complete screen's opening
        game.TapUi(kContinue);
        EXPECT_EQ(game.game.level->Value(), 1);
        EXPECT_EQ(game.State(), "Gameplay");
        EXPECT_EQ(game.LevelObject()->Name(), app::GameLevels()[1].name);
        const std::string saved = folder.Read("data.qz");
        EXPECT_NE(saved.find("\"Level\":"), std::string::npos) << saved;
        EXPECT_TRUE(game.t.Errors().empty()) << game.t.Errors().front();
    }
    // The program started again on the same folder carries on at the saved level.
    GameSession again(folder.Path(), 0, 0);
    WaitForLevel(again);
    EXPECT_EQ(again.game.level->Value(), 1);
    EXPECT_EQ(again.Cars().size(), app::GameLevels()[1].cars.size());
    EXPECT_TRUE(again.t.Errors().empty());
}

TEST(GameRoad, ACrashFailsTheLevelAndTryAgainStartsItOver) {
    testing_support::TempFolder folder;
    GameSession game(folder.Path(), 0, 0);
    WaitForLevel(game);
    game.game.level->SetValue(1);  // the first level with two cars
    game.game.spawner->SpawnCurrentLevel();
    const double start = WaitForLevel(game);
    engine::SceneObject* crashed = game.LevelObject();
    PlayTaps(game, app::GameLevels()[1].wrong, start);
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == "LevelFailed"; }, 30.0));
    game.Seconds(0.5);
    game.TapUi(kRestart);
    EXPECT_EQ(game.State(), "Gameplay");
    EXPECT_NE(game.LevelObject(), crashed);
    EXPECT_EQ(game.game.level->Value(), 1);  // the same level again
    EXPECT_FALSE(folder.Exists("data.qz"));  // restarting saves nothing
    for (engine::AutomaticDriver* car : game.Cars()) EXPECT_FALSE(car->isFinished);
}

// Every level can be won by touches on the screen: its winning schedule, tapped where the cars
// are drawn, ends on the level complete screen with no crash.
TEST(GameRoad, EveryLevelIsWonWithItsScheduleThroughTheScreen) {
    const auto& levels = app::GameLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), 0, 0);
        WaitForLevel(game);
        game.game.level->SetValue(static_cast<int32_t>(i));
        game.game.spawner->SpawnCurrentLevel();
        const double start = WaitForLevel(game);
        ASSERT_EQ(game.Cars().size(), levels[i].cars.size());
        PlayTaps(game, levels[i].winning, start);
        EXPECT_TRUE(game.RunUntil([&] { return game.State() != "Gameplay"; }, 120.0));
        EXPECT_EQ(game.State(), "LevelComplete");
        EXPECT_TRUE(game.t.Errors().empty());
    }
}

}  // namespace
