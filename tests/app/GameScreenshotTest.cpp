// What a player sees, checked in the offscreen image in both screen shapes: the cars in their
// colours where the camera puts them at a level's start, and the failed screen's texts after
// a crash. The images are also written to the build's folder for people to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/Levels/GameLevels.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameSession.h"
#include "tests/app/LevelOnScreen.h"
#include "tests/storage/TempFolder.h"

namespace {

using app_testing::GameSession;
using app_testing::kScreenShapes;
using app_testing::SavePicture;
using app_testing::ScreenShape;

// How many pixels inside the UI object's screen rectangle are near `colour`.
int PixelsNear(const GameSession& game, const std::string& path, SDL_Color colour) {
    const auto* rect = engine::RectTransform::Of(&game.Ui(path)->GetTransform());
    const engine::Rect r = rect->ScreenRect();
    int count = 0;
    for (float y = r.y + 0.5f; y < r.y + r.height; y += 1.0f) {
        for (float x = r.x + 0.5f; x < r.x + r.width; x += 1.0f) {
            const SDL_Color p = game.Image()->PixelAt({x, y});
            if (std::abs(p.r - colour.r) < 40 && std::abs(p.g - colour.g) < 40 &&
                std::abs(p.b - colour.b) < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST(GameScreenshots, AtTheStartEachCarShowsInItsColourWhereTheCameraPutsIt) {
    for (const ScreenShape& shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), shape.width, shape.height);
        game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0);
        game.game.level->SetValue(6);  // the busiest level: four cars
        game.game.spawner->SpawnCurrentLevel();
        game.Seconds(0.5);  // the gameplay screen has faded in
        SavePicture(*game.Image(), std::string("game-start-") + shape.name);
        for (engine::AutomaticDriver* car : game.Cars()) {
            app_testing::ExpectCarShowsItsColour(*game.Image(), *game.game.camera, *car, 150);
        }
    }
}

TEST(GameScreenshots, AfterACrashTheFailedScreenShowsItsTexts) {
    for (const ScreenShape& shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), shape.width, shape.height);
        game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0);
        game.game.level->SetValue(1);
        game.game.spawner->SpawnCurrentLevel();
        game.Frames(1);
        game.TapCar(0);
        game.TapCar(1);  // both at once: they meet at the crossing
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == "LevelFailed"; }, 30.0));
        game.Seconds(0.6);  // the screen has slid in and the backdrop darkened
        SavePicture(*game.Image(), std::string("game-failed-") + shape.name);
        // "Crash!" in red, and the yellow "Try again" button with its dark label.
        EXPECT_GT(PixelsNear(game, "FailedScreen/Content/Panel/Title", {237, 82, 71, 255}), 200);
        EXPECT_GT(PixelsNear(game, "FailedScreen/Content/Panel/RestartButton", {255, 199, 46, 255}),
                  1000);
        EXPECT_GT(PixelsNear(game, "FailedScreen/Content/Panel/RestartButton", {31, 23, 5, 255}),
                  100);
    }
}

}  // namespace

namespace {

TEST(GameScreenshots, TheCompleteAndUpgradesScreensShowTheirButtons) {
    for (const ScreenShape& shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), shape.width, shape.height);
        game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0);
        game.Frames(30);
        game.TapCar(0);
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == "LevelComplete"; }, 60.0));
        game.Seconds(0.6);
        SavePicture(*game.Image(), std::string("game-complete-") + shape.name);
        EXPECT_GT(PixelsNear(game, "CompleteScreen/Content/Panel/Title", {255, 199, 46, 255}), 200);
        EXPECT_GT(
            PixelsNear(game, "CompleteScreen/Content/Panel/ContinueButton", {255, 199, 46, 255}),
            1000);

        game.TapUi("CompleteScreen/Content/Panel/UpgradesButton");
        EXPECT_EQ(game.State(), "Upgrades");
        game.Seconds(0.6);
        SavePicture(*game.Image(), std::string("game-upgrades-") + shape.name);
        // The engine's buy button: white, with the next price (100) in dark text.
        EXPECT_GT(
            PixelsNear(game, "UpgradesScreen/Content/Panel/EngineRow/Buy", {255, 255, 255, 255}),
            1000);
        game.TapUi("UpgradesScreen/Content/Panel/EngineRow/Buy");
        EXPECT_EQ(game.game.coins->Value(), app::kStartingCoins - 100);
        EXPECT_EQ(game.game.engineUpgrade->CurrentLevelIndex(), 1);
        game.TapUi("UpgradesScreen/Content/Panel/BackButton");
        EXPECT_EQ(game.State(), "LevelComplete");  // back to the screen the popup opened over
        EXPECT_TRUE(game.t.Errors().empty());
    }
}

}  // namespace
