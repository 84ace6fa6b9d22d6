// Every level at its start, drawn offscreen in a phone's portrait shape and in a landscape
// window, written as PNG files for people to look at (build folder, levels/), and checked for
// what a player notices first: each car's own colour where the camera shows it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Levels/GameCamera.h"
#include "app/Levels/GameLevels.h"
#include "app/Levels/LevelBuilder.h"
#include "engine/render/BoxRenderer.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

struct ScreenShape {
    const char* name;
    int width;
    int height;
};
constexpr ScreenShape kShapes[] = {{"portrait", 1080, 1920}, {"landscape", 1280, 720}};

// "Level 1" as "level-1", a file name with no spaces.
std::string FileStem(const std::string& name) {
    std::string stem;
    for (const char c : name) {
        stem += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return stem;
}

TEST(LevelScreenshots, EveryLevelAtItsStartShowsEachCarInItsColour) {
    const fs::path folder = TRELK_LEVEL_SHOTS_DIR;
    fs::create_directories(folder);
    for (const ScreenShape& shape : kShapes) {
        for (const app::LevelDesign& level : app::GameLevels()) {
            testing_support::TestWorld t;
            std::string error;
            auto target = frontend::SurfaceTarget::Create(shape.width, shape.height, error);
            ASSERT_NE(target, nullptr) << error;
            frontend::AttachedTarget attached(t.world, *target);
            engine::Camera& camera = app::CreateGameCamera(t.world);
            engine::SceneObject& instance =
                t.world.Instantiate(app::BuildLevelTemplate(t.world, level));
            t.Frames(1);

            const fs::path file = folder / (FileStem(level.name) + "-" + shape.name + ".png");
            EXPECT_TRUE(target->SavePng(file, error)) << error;
            for (engine::AutomaticDriver* car :
                 instance.GetComponentsInChildren<engine::AutomaticDriver>()) {
                // The middle of the car's bonnet, in front of its cabin: its top face, lit.
                const engine::Transform& transform = car->GetTransform();
                const engine::Vector3 bonnet = transform.TransformPoint({0.0f, 0.5f, 1.4f});
                const engine::Vector3 screen = camera.WorldToScreenPoint(bonnet);
                const SDL_Color drawn = target->PixelAt({screen.x, screen.y});
                const engine::Color& colour =
                    car->GetSceneObject().GetComponent<engine::BoxRenderer>()->GetColor();
                // The brightest channel of the car's colour stays the brightest where it is
                // drawn, and is bright: the car shows as itself, not as the road under it.
                const float channels[] = {colour.r, colour.g, colour.b};
                const int drawnChannels[] = {drawn.r, drawn.g, drawn.b};
                int brightest = 0;
                for (int c = 1; c < 3; ++c) {
                    if (channels[c] > channels[brightest]) brightest = c;
                }
                EXPECT_GT(drawnChannels[brightest], 180)
                    << level.name << " " << shape.name << " " << car->GetSceneObject().Name();
                for (int c = 0; c < 3; ++c) {
                    EXPECT_LE(drawnChannels[c], drawnChannels[brightest]);
                }
            }
        }
    }
}

}  // namespace
