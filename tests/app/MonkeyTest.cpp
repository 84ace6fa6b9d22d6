// Ten simulated minutes of random presses, drags and releases over the whole game, for three
// fixed seeds: no crash, no sanitizer report, no error line, and after every save the save
// file loads whole into a fresh copy of the game. A failing seed is printed, so the run can be
// repeated exactly (the game's own random source is seeded from it too).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameSession.h"
#include "tests/storage/TempFolder.h"

namespace {

using app_testing::GameSession;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;

constexpr double kMinutes = 10.0;

// After each save: the game's progress made afresh in a World of its own loads the file and
// must read every value back as the game holds it, with no warning or error.
struct SaveChecker {
    GameSession* game = nullptr;
    int saves = 0;
    std::vector<std::string> problems;

    void Saved() {
        ++saves;
        testing_support::TestWorld reader;
        reader.world.SetPersistentDataPath(game->t.world.PersistentDataPath());
        const app::Game& live = game->game;
        auto& level = reader.world.CreateAsset<IntVariable>(live.level->Name());
        auto& coins = reader.world.CreateAsset<IntVariable>(live.coins->Name());
        auto& engineUpgrade =
            reader.world.CreateAsset<IntUpgradeSystem>(live.engineUpgrade->Name());
        auto& grip = reader.world.CreateAsset<FloatUpgradeSystem>(live.gripUpgrade->Name());
        auto& storage =
            reader.world.CreateAsset<Trelk::Systems::Storage::StorageSystem>(live.storage->Name());
        storage._gameData._dataVariables = {&level, &coins, &engineUpgrade, &grip};
        reader.world.LoadAssets();
        storage.Load();
        if (!reader.Errors().empty()) problems.push_back("error: " + reader.Errors().front());
        if (!reader.Warnings().empty()) problems.push_back("warning: " + reader.Warnings().front());
        if (level.Value() != live.level->Value() || coins.Value() != live.coins->Value() ||
            engineUpgrade.CurrentLevelIndex() != live.engineUpgrade->CurrentLevelIndex() ||
            grip.CurrentLevelIndex() != live.gripUpgrade->CurrentLevelIndex()) {
            problems.push_back("save " + std::to_string(saves) + " read back different values");
        }
    }
};

// The middle of every button that a tap could reach now.
std::vector<engine::Vector2> ButtonCentres(engine::World& world) {
    std::vector<engine::Vector2> centres;
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
        const auto* rect = engine::RectTransform::Of(&button->GetTransform());
        if (rect == nullptr) continue;
        const engine::Rect r = rect->ScreenRect();
        centres.push_back({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    return centres;
}

void RunMonkey(uint32_t seed) {
    SCOPED_TRACE("monkey seed " + std::to_string(seed));
    std::printf("monkey: seed %u\n", seed);
    testing_support::TempFolder folder;
    // A small image: every frame is drawn, cheaply, so drawing runs through every screen too.
    GameSession game(folder.Path(), 180, 320);
    game.t.world.GetRandom().Seed(seed);
    SaveChecker checker;
    checker.game = &game;
    game.game.save->AddListener(engine::Delegate<>::Bind<&SaveChecker::Saved>(&checker));

    engine::Random monkey;
    monkey.Seed(seed);
    auto& pointer = game.t.world.GetModule<engine::PointerInput>();
    const engine::Screen screen = game.t.world.GetScreen();
    auto anywhere = [&] {
        return engine::Vector2{monkey.Range(0.0f, static_cast<float>(screen.width)),
                               monkey.Range(0.0f, static_cast<float>(screen.height))};
    };
    const double end = game.t.world.GetClock().Time() + kMinutes * 60.0;
    while (game.t.world.GetClock().Time() < end) {
        game.Frames(monkey.Range(1, 40));
        const int action = monkey.Range(0, 100);
        if (action < 35) {
            const auto cars = game.Cars();
            if (!cars.empty()) game.TapCar(monkey.Range(0, static_cast<int>(cars.size())));
        } else if (action < 60) {
            const auto buttons = ButtonCentres(game.t.world);
            if (!buttons.empty()) {
                game.TapAt(buttons[static_cast<std::size_t>(
                    monkey.Range(0, static_cast<int>(buttons.size())))]);
            }
        } else if (action < 85) {
            game.TapAt(anywhere());
        } else {
            // A drag with a second finger pressing and lifting on the way.
            pointer.Press(0, anywhere());
            for (int step = monkey.Range(2, 12); step > 0; --step) {
                pointer.Move(0, anywhere());
                if (step == 3) pointer.Press(1, anywhere());
                if (step == 2) pointer.Release(1, anywhere());
                game.Frames(1);
            }
            pointer.Release(0, anywhere());
            game.Frames(1);
        }
    }
    EXPECT_TRUE(game.t.Errors().empty()) << game.t.Errors().front();
    EXPECT_TRUE(checker.problems.empty()) << checker.problems.front();
    std::printf("monkey: seed %u: %d saves, level %d, %d coins\n", seed, checker.saves,
                game.game.level->Value(), game.game.coins->Value());
}

TEST(Monkey, TenMinutesOfRandomTouchesSeed1) { RunMonkey(1); }
TEST(Monkey, TenMinutesOfRandomTouchesSeed2) { RunMonkey(2); }
TEST(Monkey, TenMinutesOfRandomTouchesSeed3) { RunMonkey(3); }

}  // namespace
