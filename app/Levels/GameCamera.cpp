#include "app/Levels/GameCamera.h"

#include <cmath>

namespace app {

namespace {

// Looking down this steeply keeps the crossings easy to read, while the cars still show their
// sides; a narrow view from far away keeps the near end of a level from looking much larger
// than the far end.
constexpr float kPitchDegrees = 62.0f;
constexpr float kFieldOfViewDegrees = 45.0f;
// The point of the ground at the middle of the view, and the camera's distance from it: the
// level area (x within 20 units of the middle, z within 33, roads included) then fills the
// width of a portrait screen and leaves a fifth of its height free at the top, where the
// texts are.
constexpr engine::Vector3 kLookAt{0.0f, 0.0f, -1.0f};
constexpr float kDistance = 106.5f;

}  // namespace

engine::Camera& CreateGameCamera(engine::World& world) {
    engine::SceneObject& object = world.CreateSceneObject("Main Camera");
    const float pitch = kPitchDegrees * engine::Quaternion::kDegToRad;
    object.GetTransform().SetPosition(
        kLookAt + engine::Vector3{0.0f, std::sin(pitch), -std::cos(pitch)} * kDistance);
    object.GetTransform().SetLocalEulerAngles({kPitchDegrees, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetIsMain(true);
    camera.SetFieldOfView(kFieldOfViewDegrees);
    return camera;
}

}  // namespace app
