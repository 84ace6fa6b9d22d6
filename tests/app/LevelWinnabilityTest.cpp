// Every level is a real puzzle that can be won: played headless with its own tap schedules,
// the winning one brings every car round its laps with no contact at all, and still does with
// each tap a little early or late, as a person's touch would be; the wrong one makes a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Levels/CircuitPath.h"
#include "app/Levels/GameLevels.h"
#include "tests/app/LevelPlay.h"
#include "tests/support/CaseName.h"

namespace {

using app::LevelDesign;
using app::Tap;
using app_testing::PlayLevel;
using app_testing::PlayResult;

// How early or late a person may tap and still win, in seconds.
constexpr double kTouchTolerance = 0.3;
// How far from its parking place a finished car may come to rest, in world units.
constexpr float kRestTolerance = 2.5f;

struct LevelCase {
    std::string name;
    std::size_t index;
};

std::vector<LevelCase> AllLevels() {
    std::vector<LevelCase> cases;
    for (std::size_t i = 0; i < app::GameLevels().size(); ++i) {
        cases.push_back({"Level" + std::to_string(i + 1), i});
    }
    return cases;
}

std::string Describe(const PlayResult& result) {
    std::string text = "first contact at " + std::to_string(result.firstCollision) + " s;";
    for (std::size_t i = 0; i < result.cars.size(); ++i) {
        text +=
            " car " + std::to_string(i + 1) + ": " +
            (result.cars[i].finished ? "finished at " + std::to_string(result.cars[i].finishTime)
                                     : std::string("not finished")) +
            ", " + std::to_string(result.cars[i].collisions) + " contacts;";
    }
    for (const std::string& line : result.errors) text += " error: " + line;
    return text;
}

bool Wins(const PlayResult& result) {
    return result.AllFinished() && result.Collisions() == 0 && result.errors.empty();
}

class LevelWinnability : public testing::TestWithParam<LevelCase> {
protected:
    const LevelDesign& level = app::GameLevels()[GetParam().index];
};

TEST_P(LevelWinnability, SchedulesTapEveryCarOnce) {
    for (const std::vector<Tap>* schedule : {&level.winning, &level.wrong}) {
        if (schedule == &level.wrong && level.cars.size() == 1) {
            EXPECT_TRUE(schedule->empty()) << "a lone car has nothing to hit";
            continue;
        }
        std::vector<int> taps(level.cars.size(), 0);
        for (const Tap& tap : *schedule) {
            ASSERT_GE(tap.car, 0);
            ASSERT_LT(tap.car, static_cast<int>(level.cars.size()));
            EXPECT_GE(tap.time, 0.0);
            ++taps[static_cast<std::size_t>(tap.car)];
        }
        EXPECT_EQ(taps, std::vector<int>(level.cars.size(), 1));
    }
}

TEST_P(LevelWinnability, WinningScheduleBringsEveryCarHomeWithNoContact) {
    const PlayResult result = PlayLevel(level, level.winning);
    ASSERT_TRUE(Wins(result)) << Describe(result);
    // Each car comes to rest on its own road, back at its parking place.
    for (std::size_t i = 0; i < level.cars.size(); ++i) {
        const app::CircuitPath path = app::TraceCircuit(level.cars[i]);
        const engine::Vector3 rest = result.cars[i].position;
        const engine::Vector2 offset = engine::Vector2{rest.x, rest.z} - path.parkPosition;
        EXPECT_LT(offset.Magnitude(), kRestTolerance) << "car " << i + 1;
    }
}

TEST_P(LevelWinnability, WinningScheduleForgivesATapALittleEarlyOrLate) {
    for (std::size_t i = 0; i < level.winning.size(); ++i) {
        for (const double shift : {-kTouchTolerance, kTouchTolerance}) {
            std::vector<Tap> taps = level.winning;
            taps[i].time = std::max(0.0, taps[i].time + shift);
            const PlayResult result = PlayLevel(level, taps);
            EXPECT_TRUE(Wins(result)) << "car " << taps[i].car + 1 << " tapped at " << taps[i].time
                                      << " s: " << Describe(result);
        }
    }
}

TEST_P(LevelWinnability, WrongScheduleMakesACrash) {
    if (level.cars.size() == 1) return;  // a lone car has nothing to hit, nor a wrong schedule
    const PlayResult result = PlayLevel(level, level.wrong);
    EXPECT_GT(result.Collisions(), 0) << Describe(result);
    EXPECT_TRUE(result.errors.empty()) << Describe(result);
}

TEST_P(LevelWinnability, UntouchedCarsStayParkedAndApart) {
    const PlayResult result = PlayLevel(level, {}, 5.0);
    EXPECT_EQ(result.Collisions(), 0) << Describe(result);
    for (std::size_t i = 0; i < level.cars.size(); ++i) {
        EXPECT_FALSE(result.cars[i].finished);
        const app::CircuitPath path = app::TraceCircuit(level.cars[i]);
        const engine::Vector3 at = result.cars[i].position;
        EXPECT_NEAR(at.x, path.parkPosition.x, 1e-3f) << "car " << i + 1;
        EXPECT_NEAR(at.z, path.parkPosition.y, 1e-3f) << "car " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(GameLevels, LevelWinnability, testing::ValuesIn(AllLevels()),
                         testing_support::CaseName{});

}  // namespace
