#pragma once

// The whole game as the program builds it, in a World of a test's own: a data folder of its
// own, an offscreen image of a chosen size drawn every frame, and a player's hands: taps on
// cars and buttons through the engine's pointer input, at the points where they are drawn.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "frontend/Presenter.h"
#include "frontend/SurfaceTarget.h"
#include "tests/support/TestWorld.h"

namespace app_testing {

class GameSession {
public:
    /// Builds the game into a new World with `dataFolder` as its private folder, drawing into
    /// a `width` x `height` image (no image when either is 0).
    GameSession(const std::filesystem::path& dataFolder, int width = 1080, int height = 1920);
    ~GameSession();

    /// Frames of 1/60 s.
    void Frames(int frames) { t.Frames(frames); }
    void Seconds(double seconds) { t.Seconds(seconds); }

    /// The current screen state's name ("Gameplay", "LevelComplete", ...), or "" for none.
    std::string State() const;
    /// The level on screen, or nullptr.
    engine::SceneObject* LevelObject() const;
    /// The cars of the level on screen, in car order.
    std::vector<engine::AutomaticDriver*> Cars() const;

    /// Presses and releases at a screen point, over one frame each.
    void TapAt(engine::Vector2 screenPoint);
    /// Taps where car `index` of the level on screen is drawn.
    void TapCar(int index);
    /// Taps the middle of the UI object at `path` under the canvas ("CompleteScreen/Content/
    /// Panel/ContinueButton"); fails the test when there is none.
    void TapUi(const std::string& path);
    /// The UI object at `path` under the canvas, or nullptr.
    engine::SceneObject* Ui(const std::string& path) const;
    /// Where the centre of that UI object is on screen.
    engine::Vector2 ScreenCentreOf(const std::string& path) const;

    /// Steps frames until `done` answers true or `seconds` of game time have passed; true
    /// when it answered true.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        const double end = t.world.GetClock().Time() + seconds;
        while (!done()) {
            if (t.world.GetClock().Time() >= end) return false;
            t.Frames(1);
        }
        return true;
    }

    /// The image as drawn at the last frame (nullptr without one).
    frontend::SurfaceTarget* Image() const { return target_.get(); }

    testing_support::TestWorld t;
    app::Game game;

private:
    std::unique_ptr<frontend::SurfaceTarget> target_;
    std::unique_ptr<frontend::AttachedTarget> attached_;
};

}  // namespace app_testing
