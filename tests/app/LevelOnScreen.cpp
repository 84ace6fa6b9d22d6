/*
 * Puts a single level on screen for the picture tests and checks what was drawn there. The
 * constructor sets the screen size, attaches the optional image, then adds the camera and the
 * level; the caller steps a frame before reading pixels. The colour check goes from a point on the
 * car through the camera to a pixel of that image.
 */
#include "tests/app/LevelOnScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Levels/GameCamera.h"
#include "app/Levels/LevelBuilder.h"
#include "engine/render/BoxRenderer.h"

namespace app_testing {

LevelOnScreen::LevelOnScreen(const ScreenShape& shape, const app::LevelDesign& design, bool drawn) {
    t.world.SetScreenSize(shape.width, shape.height);
    if (drawn) {
        image = frontend::SurfaceTarget::Create(shape.width, shape.height, error);
        if (image) attached_ = std::make_unique<frontend::AttachedTarget>(t.world, *image);
    }
    camera = &app::CreateGameCamera(t.world);
    level = &t.world.Instantiate(app::BuildLevelTemplate(t.world, design));
}

// The image goes before the World: the presenter is a module of the World.
LevelOnScreen::~LevelOnScreen() {
    attached_.reset();
    image.reset();
}

void ExpectCarShowsItsColour(const frontend::SurfaceTarget& image, const engine::Camera& camera,
                             const engine::AutomaticDriver& car, int brightness,
                             const std::string& where) {
    // The middle of the car's bonnet, in front of its cabin: its top face, lit.
    const engine::Vector3 bonnet = car.GetTransform().TransformPoint({0.0f, 0.5f, 1.4f});
    const engine::Vector3 screen = camera.WorldToScreenPoint(bonnet);
    const SDL_Color drawn = image.PixelAt({screen.x, screen.y});
    const engine::Color& colour =
        car.GetSceneObject().GetComponent<engine::BoxRenderer>()->GetColor();
    const float channels[] = {colour.r, colour.g, colour.b};
    const int drawnChannels[] = {drawn.r, drawn.g, drawn.b};
    // Index of the car's strongest channel; a tie keeps the lower index. For a colour of (0.2,
    // 0.8, 0.1) it is 1, so a drawn (60, 200, 50) passes with brightness 180: 200 is above 180 and
    // no channel exceeds it.
    int strongest = 0;
    for (int c = 1; c < 3; ++c) {
        if (channels[c] > channels[strongest]) strongest = c;
    }
    EXPECT_GT(drawnChannels[strongest], brightness)
        << where << (where.empty() ? "" : " ") << car.GetSceneObject().Name();
    for (int c = 0; c < 3; ++c) EXPECT_LE(drawnChannels[c], drawnChannels[strongest]);
}

void SavePicture(const frontend::SurfaceTarget& image, const std::string& name) {
    const std::filesystem::path folder = TRELK_LEVEL_SHOTS_DIR;
    // Creates missing parent folders too, and leaves an existing folder as it is.
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(image.SavePng(folder / (name + ".png"), error)) << error;
}

}  // namespace app_testing
