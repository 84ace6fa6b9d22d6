/*
 * Runs the complete game inside a test's own World and plays the part of its user. The constructor
 * builds the game, with an image attached when a size is given, and the lookups search the live
 * scene on each call, so their results follow level and screen changes. Taps on cars and on UI
 * objects are both reduced to a screen point and end in TapAt, which steps two frames.
 */
#include "tests/app/GameSession.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "ui/StateMachine/UISystem.h"

namespace app_testing {

GameSession::GameSession(const std::filesystem::path& dataFolder, int width, int height) {
    t.world.SetPersistentDataPath(dataFolder);
    if (width > 0 && height > 0) {
        t.world.SetScreenSize(width, height);
        std::string error;
        target_ = frontend::SurfaceTarget::Create(width, height, error);
        // gtest's ASSERT macros cannot be used in a constructor, so a failed image is recorded
        // with EXPECT and the game is still built, just with nothing attached.
        EXPECT_NE(target_, nullptr) << error;
        if (target_) attached_ = std::make_unique<frontend::AttachedTarget>(t.world, *target_);
    }
    game = app::BuildGame(t.world);
}

// The image goes before the World: the presenter is a module of the World.
GameSession::~GameSession() {
    attached_.reset();
    target_.reset();
}

std::string GameSession::State() const {
    const auto* ui = game.screens.gameplay->_system.Get();
    const auto* state = ui != nullptr ? ui->CurrentState.Get() : nullptr;
    return state != nullptr ? state->Name() : "";
}

engine::SceneObject* GameSession::LevelObject() const { return game.spawner->CurrentLevelObject(); }

std::vector<engine::AutomaticDriver*> GameSession::Cars() const {
    engine::SceneObject* level = LevelObject();
    if (level == nullptr) return {};
    return level->GetComponentsInChildren<engine::AutomaticDriver>();
}

void GameSession::TapAt(engine::Vector2 screenPoint) {
    auto& pointer = t.world.GetModule<engine::PointerInput>();
    pointer.Press(0, screenPoint);
    // The frame between press and release lets the game run once with the pointer down.
    Frames(1);
    pointer.Release(0, screenPoint);
    Frames(1);
}

void GameSession::TapCar(int index) {
    const std::vector<engine::AutomaticDriver*> cars = Cars();
    // A negative index wraps to a huge unsigned value, so this one check rejects both ends of the
    // range.
    ASSERT_LT(static_cast<std::size_t>(index), cars.size());
    const engine::Vector3 centre = cars[static_cast<std::size_t>(index)]->GetTransform().Position();
    const engine::Vector3 screen = game.camera->WorldToScreenPoint(centre);
    TapAt({screen.x, screen.y});
}

engine::SceneObject* GameSession::Ui(const std::string& path) const {
    engine::Transform* at = &game.screens.canvas->GetTransform();
    std::size_t from = 0;
    // One name per pass: "A/B" finds A, moves from to 2, finds B and stops because no slash is
    // left. A name that is not found makes at null, which ends the walk.
    while (at != nullptr && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = at->Find(name);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at != nullptr ? &at->GetSceneObject() : nullptr;
}

engine::Vector2 GameSession::ScreenCentreOf(const std::string& path) const {
    engine::SceneObject* object = Ui(path);
    const auto* rect =
        object != nullptr ? engine::RectTransform::Of(&object->GetTransform()) : nullptr;
    if (rect == nullptr) return {-1, -1};
    const engine::Rect screen = rect->ScreenRect();
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
}

void GameSession::TapUi(const std::string& path) {
    ASSERT_NE(Ui(path), nullptr) << path;
    TapAt(ScreenCentreOf(path));
}

}  // namespace app_testing
