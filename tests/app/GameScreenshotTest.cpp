// What a player sees, checked in the offscreen image in both screen shapes: the cars in their
// colours where the camera puts them at a level's start, and the failed screen's texts after
// a crash. The images are also written to the build's folder for people to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Levels/GameLevels.h"
#include "engine/render/BoxRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameSession.h"
#include "tests/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_testing::GameSession;

struct Shape {
    const char* name;
    int width;
    int height;
};
constexpr Shape kShapes[] = {{"portrait", 1080, 1920}, {"landscape", 1280, 720}};

void Save(const GameSession& game, const std::string& name) {
    const fs::path folder = TRELK_LEVEL_SHOTS_DIR;
    fs::create_directories(folder);
    std::string error;
    EXPECT_TRUE(game.Image()->SavePng(folder / (name + ".png"), error)) << error;
}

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
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), shape.width, shape.height);
        game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0);
        game.game.level->SetValue(6);  // the busiest level: four cars
        game.game.spawner->SpawnCurrentLevel();
        game.Seconds(0.5);  // the gameplay screen has faded in
        Save(game, std::string("game-start-") + shape.name);
        for (engine::AutomaticDriver* car : game.Cars()) {
            const engine::Vector3 bonnet = car->GetTransform().TransformPoint({0, 0.5f, 1.4f});
            const engine::Vector3 screen = game.game.camera->WorldToScreenPoint(bonnet);
            const SDL_Color drawn = game.Image()->PixelAt({screen.x, screen.y});
            const engine::Color c =
                car->GetSceneObject().GetComponent<engine::BoxRenderer>()->GetColor();
            // The car's strongest channel stays the strongest where it is drawn.
            const int channels[] = {drawn.r, drawn.g, drawn.b};
            const float wanted[] = {c.r, c.g, c.b};
            const int strongest = wanted[0] >= wanted[1] && wanted[0] >= wanted[2] ? 0
                                  : wanted[1] >= wanted[2]                         ? 1
                                                                                   : 2;
            EXPECT_GT(channels[strongest], 150) << car->GetSceneObject().Name();
            for (int k = 0; k < 3; ++k) EXPECT_LE(channels[k], channels[strongest]);
        }
    }
}

TEST(GameScreenshots, AfterACrashTheFailedScreenShowsItsTexts) {
    for (const Shape& shape : kShapes) {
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
        Save(game, std::string("game-failed-") + shape.name);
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
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        testing_support::TempFolder folder;
        GameSession game(folder.Path(), shape.width, shape.height);
        game.RunUntil([&] { return game.State() == "Gameplay"; }, 5.0);
        game.Frames(30);
        game.TapCar(0);
        ASSERT_TRUE(game.RunUntil([&] { return game.State() == "LevelComplete"; }, 60.0));
        game.Seconds(0.6);
        Save(game, std::string("game-complete-") + shape.name);
        EXPECT_GT(PixelsNear(game, "CompleteScreen/Content/Panel/Title", {255, 199, 46, 255}), 200);
        EXPECT_GT(
            PixelsNear(game, "CompleteScreen/Content/Panel/ContinueButton", {255, 199, 46, 255}),
            1000);

        game.TapUi("CompleteScreen/Content/Panel/UpgradesButton");
        EXPECT_EQ(game.State(), "Upgrades");
        game.Seconds(0.6);
        Save(game, std::string("game-upgrades-") + shape.name);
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
