#pragma once

// What the app's picture and camera tests share: the two screen shapes the game is checked in,
// one level alone on screen in a World of its own, the check that a car shows in its own
// colour where it is drawn, and the folder the pictures are written to for people to look at.

#include <memory>
#include <string>

#include "app/Levels/LevelDesign.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "tests/support/TestWorld.h"

namespace app_testing {

/// A screen the game is shown on, in pixels.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};
/// A phone held upright and a landscape window.
inline constexpr ScreenShape kScreenShapes[] = {{"portrait", 1080, 1920}, {"landscape", 1280, 720}};

/// One level at its start, as the game shows it: the game's camera over a copy of the level's
/// template on a screen of `shape`, drawn into an offscreen image every frame when `drawn`.
/// Nothing has been stepped yet.
struct LevelOnScreen {
    LevelOnScreen(const ScreenShape& shape, const app::LevelDesign& level, bool drawn = false);
    ~LevelOnScreen();

    testing_support::TestWorld t;
    /// The image drawn into (nullptr unless `drawn`, or when it could not be made: see error).
    std::unique_ptr<frontend::SurfaceTarget> image;
    std::string error;
    engine::Camera* camera = nullptr;
    /// The copy of the level's template in the scene.
    engine::SceneObject* level = nullptr;

private:
    std::unique_ptr<frontend::AttachedTarget> attached_;
};

/// Checks that `car` shows as itself where `camera` draws the middle of its bonnet in `image`:
/// the strongest channel of its body's colour is the strongest drawn there too, and above
/// `brightness` (0 to 255). `where` names the case in the failure messages.
void ExpectCarShowsItsColour(const frontend::SurfaceTarget& image, const engine::Camera& camera,
                             const engine::AutomaticDriver& car, int brightness,
                             const std::string& where = "");

/// Writes `image` as `name`.png to the build's picture folder, which it makes when missing.
void SavePicture(const frontend::SurfaceTarget& image, const std::string& name);

}  // namespace app_testing
