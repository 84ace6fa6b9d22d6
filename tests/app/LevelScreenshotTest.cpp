// Every level at its start, drawn offscreen in a phone's portrait shape and in a landscape
// window, written as PNG files for people to look at (build folder, levels/), and checked for
// what a player notices first: each car's own colour where the camera shows it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/Levels/GameLevels.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "tests/app/LevelOnScreen.h"

namespace {

using app_testing::kScreenShapes;
using app_testing::LevelOnScreen;
using app_testing::ScreenShape;

// "Level 1" as "level-1", a file name with no spaces.
std::string FileStem(const std::string& name) {
    std::string stem;
    for (const char c : name) {
        stem += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return stem;
}

TEST(LevelScreenshots, EveryLevelAtItsStartShowsEachCarInItsColour) {
    for (const ScreenShape& shape : kScreenShapes) {
        for (const app::LevelDesign& level : app::GameLevels()) {
            LevelOnScreen s(shape, level, true);
            ASSERT_NE(s.image, nullptr) << s.error;
            s.t.Frames(1);

            app_testing::SavePicture(*s.image, FileStem(level.name) + "-" + shape.name);
            // The car shows as itself, not as the road under it.
            for (engine::AutomaticDriver* car :
                 s.level->GetComponentsInChildren<engine::AutomaticDriver>()) {
                app_testing::ExpectCarShowsItsColour(*s.image, *s.camera, *car, 180,
                                                     level.name + " " + shape.name);
            }
        }
    }
}

}  // namespace
