#pragma once

// Builds the pieces of the gameplay tests as the game's content has them: a full-screen input
// area on an overlay canvas, a main camera, cars with their body, vehicle, touch ray and
// gameplay component; and the tests' own tools: a finger that touches the screen frame by
// frame, and recorders of when events are raised.

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/AutomaticDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "game/Gameplay/CarController.h"
#include "game/Input/CustomInput.h"
#include "game/Input/InputArea.h"
#include "game/Input/RaycastEvents.h"
#include "tests/support/TestWorld.h"

namespace gameplay_test {

using CarController = trelk_project_base::trelk_game::Scripts::Gameplay::CarController;
using RaycastEvents = trelk_game::Scripts::RaycastEvents;
using SimpleEvent = Trelk::Systems::Core::Events::SimpleEvent;

/// One finger on the screen: each call queues its pointer event and runs the frame that
/// delivers it (in that frame's Input phase). Positions default to the centre of the default
/// screen.
class Finger {
public:
    static constexpr engine::Vector2 kCentre{540, 960};

    explicit Finger(testing_support::TestWorld& t)
        : t_(t), pointer_(t.world.GetModule<engine::PointerInput>()) {}
    void Press(engine::Vector2 at = kCentre) {
        pointer_.Press(0, at);
        t_.Frames(1);
    }
    void Move(engine::Vector2 at) {
        pointer_.Move(0, at);
        t_.Frames(1);
    }
    void Release(engine::Vector2 at = kCentre) {
        pointer_.Release(0, at);
        t_.Frames(1);
    }
    /// A press and a release delivered in one frame.
    void Tap(engine::Vector2 at = kCentre) {
        pointer_.Press(0, at);
        pointer_.Release(0, at);
        t_.Frames(1);
    }

private:
    testing_support::TestWorld& t_;
    engine::PointerInput& pointer_;
};

/// The clock times at which something was raised.
struct Raises {
    engine::World* world = nullptr;
    std::vector<double> times;
    void Hit() { times.push_back(world->GetClock().Time()); }
    int Count() const { return static_cast<int>(times.size()); }
};

/// Records every raise of `event` into `raises`.
inline void Listen(SimpleEvent& event, Raises& raises, engine::World& world) {
    raises.world = &world;
    event.AddListener<&Raises::Hit>(&raises);
}

/// An overlay canvas over the whole screen whose only graphic is an input area forwarding to
/// `input`. Returns the area's object.
inline engine::SceneObject& MakeInputArea(engine::World& world, CustomInput* input,
                                          const std::string& name = "InputArea") {
    engine::SceneObject& canvas = world.CreateSceneObject<engine::RectTransform>(name + "Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& area =
        world.CreateSceneObject<engine::RectTransform>(name, &canvas.GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(area.GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    area.SetActive(false);  // its field is set before it wakes
    area.AddComponent<engine::Image>();
    area.AddComponent<InputArea>()._customInput = input;
    area.SetActive(true);
    return area;
}

/// A main camera at `position` looking along +z (rotated by `eulerDegrees`).
inline engine::Camera& MakeCamera(engine::World& world, engine::Vector3 position,
                                  engine::Vector3 eulerDegrees = {}) {
    engine::SceneObject& object = world.CreateSceneObject("Main Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalEulerAngles(eulerDegrees);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetIsMain(true);
    return camera;
}

/// What a car is made of. Parts left out make the set-up errors of a template.
struct CarParts {
    bool vehicle = true;
    bool driver = false;
    bool raycastEvents = true;
    bool carController = true;
};

/// Adds a car's components to `object` (a template, or a scene object not yet active): a
/// 2 x 1 x 4 box, its body, its vehicle and driver, its touch ray listening to `input`
/// and the gameplay car raising `failed`, in the order the content adds them.
inline void AddCar(engine::SceneObject& object, CustomInput* input, SimpleEvent* failed,
                   CarParts parts = {}) {
    object.AddComponent<engine::BoxCollider>().SetSize({2.0f, 1.0f, 4.0f});
    object.AddComponent<engine::Rigidbody>();
    if (parts.vehicle) object.AddComponent<engine::VehicleController>();
    if (parts.driver) object.AddComponent<engine::AutomaticDriver>();
    if (parts.raycastEvents) object.AddComponent<RaycastEvents>()._customInput = input;
    if (parts.carController) object.AddComponent<CarController>()._levelFailed_Event = failed;
}

/// A car in the scene at `position`, heading along +z, awake and enabled.
inline engine::SceneObject& MakeCar(engine::World& world, const std::string& name,
                                    engine::Vector3 position, CustomInput* input,
                                    SimpleEvent* failed, CarParts parts = {}) {
    engine::SceneObject& object = world.CreateSceneObject(name);
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    AddCar(object, input, failed, parts);
    object.SetActive(true);
    return object;
}

}  // namespace gameplay_test
