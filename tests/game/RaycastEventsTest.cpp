// Touches on scene objects: the ray from the main camera through the pointer, on the object's
// own layer, within 500 units; hover while dragging; the set-up errors.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerInput.h"
#include "game/Input/CustomInput.h"
#include "game/Input/RaycastEvents.h"
#include "tests/game/GameplayScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using gameplay_test::RaycastEvents;
using Lines = std::vector<std::string>;

const Vector2 kCentre{540, 960};  // the screen point straight ahead of the camera
const Vector2 kAside{900, 960};   // a point beside every car of these tests
const gameplay_test::CarParts kTouchOnly{true, false, true, false};

// Writes "<object> <list>" for every list of the raycast events it listens to.
struct Notes {
    Lines lines;
    void Listen(RaycastEvents& events) {
        Add(events.onPointerDown, events, "down");
        Add(events.onPointerUp, events, "up");
        Add(events.onHoverEnter, events, "enter");
        Add(events.onHoverExit, events, "exit");
    }

private:
    struct Entry {
        Notes* notes;
        std::string line;
        void Write() { notes->lines.push_back(line); }
    };
    void Add(engine::CallbackList<>& list, RaycastEvents& events, const char* what) {
        Entry& entry =
            entries_.emplace_back(Entry{this, events.GetSceneObject().Name() + " " + what});
        list.Subscribe(engine::Delegate<>::Bind<&Entry::Write>(&entry));
    }
    std::deque<Entry> entries_;  // a deque keeps the subscribed entries where they are
};

// A camera at the origin looking along +z, a full-screen input area, and cars straight ahead.
class RaycastEventsTest : public testing::Test {
protected:
    RaycastEventsTest() {
        t.world.LoadAssets();
        gameplay_test::MakeCamera(t.world, {0, 0, 0});
        gameplay_test::MakeInputArea(t.world, &input);
    }

    engine::SceneObject& Car(const std::string& name, float distance, int32_t layer = 0) {
        engine::SceneObject& car =
            gameplay_test::MakeCar(t.world, name, {0, 0, distance}, &input, nullptr, kTouchOnly);
        car.SetLayer(layer);
        notes.Listen(*car.GetComponent<RaycastEvents>());
        return car;
    }
    testing_support::TestWorld t;
    gameplay_test::Finger finger{t};
    CustomInput& input = t.world.CreateAsset<CustomInput>("CustomInput");
    Notes notes;
};

TEST_F(RaycastEventsTest, OfTwoCarsOnOneLayerOnlyTheFrontOneIsTouched) {
    Car("Front", 20);
    Car("Behind", 30);
    finger.Press();
    finger.Release();
    EXPECT_EQ(notes.lines, (Lines{"Front down", "Front up"}));
}

TEST_F(RaycastEventsTest, AWallOnAnotherLayerDoesNotStopTheTouch) {
    engine::SceneObject& wall = t.world.CreateSceneObject("Wall");
    wall.SetLayer(5);
    wall.GetTransform().SetPosition({0, 0, 10});
    wall.AddComponent<engine::BoxCollider>().SetSize({20, 20, 1});
    Car("Car", 20);
    finger.Press();
    EXPECT_EQ(notes.lines, (Lines{"Car down"}));
}

TEST_F(RaycastEventsTest, AColliderOfAChildCountsForTheBodysObject) {
    engine::SceneObject& root = t.world.CreateSceneObject("Car");
    root.SetActive(false);
    root.GetTransform().SetPosition({0, 0, 20});
    root.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    root.AddComponent<RaycastEvents>()._customInput = &input;
    engine::SceneObject& body = t.world.CreateSceneObject("Body", &root.GetTransform());
    body.AddComponent<engine::BoxCollider>().SetSize({2, 1, 4});
    // The child's own raycast events never hear of it: the hit is the body's object.
    body.AddComponent<RaycastEvents>()._customInput = &input;
    root.SetActive(true);
    notes.Listen(*root.GetComponent<RaycastEvents>());
    notes.Listen(*body.GetComponent<RaycastEvents>());

    finger.Press();
    EXPECT_EQ(notes.lines, (Lines{"Car down"}));
}

struct RangeCase {
    const char* name;
    float distance;
    bool touched;
};

class RayLengthTest : public RaycastEventsTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(RayLengthTest, ReachesFiveHundredUnits) {
    Car("Car", GetParam().distance);
    finger.Press();
    EXPECT_EQ(notes.lines, GetParam().touched ? Lines{"Car down"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Distances, RayLengthTest,
                         testing::Values(RangeCase{"At400Units", 400, true},
                                         RangeCase{"At600Units", 600, false}),
                         testing_support::CaseName{});

TEST_F(RaycastEventsTest, HoverFollowsDragsAndAReleaseClearsItSilently) {
    engine::SceneObject& car = Car("Car", 20);
    const auto& events = *car.GetComponent<RaycastEvents>();
    finger.Press();
    EXPECT_FALSE(events.IsHovering()) << "a press sets no hover";
    finger.Move(kCentre + Vector2{20, 0});  // past the drag threshold, still over the car
    finger.Move(kAside);
    finger.Move(kCentre + Vector2{20, 0});
    finger.Move(kCentre);  // over it still: nothing
    finger.Release();
    EXPECT_FALSE(events.IsHovering());
    EXPECT_EQ(notes.lines, (Lines{"Car down", "Car enter", "Car exit", "Car enter", "Car up"}));

    // A release away from the car raises nothing and clears the flag all the same, so the next
    // drag onto it enters again.
    notes.lines.clear();
    finger.Press();
    finger.Move(kCentre + Vector2{20, 0});
    ASSERT_TRUE(events.IsHovering());
    finger.Release(kAside);
    EXPECT_FALSE(events.IsHovering());
    finger.Press(kAside);
    finger.Move(kCentre);
    EXPECT_EQ(notes.lines, (Lines{"Car down", "Car enter", "Car enter"}));
}

TEST_F(RaycastEventsTest, WithoutAMainCameraNothingIsRaisedAndItIsReportedOnce) {
    Car("Car", 20);
    t.world.DestroyImmediate(t.world.FindObjectOfType<engine::Camera>()->GetSceneObject());
    for (int touch = 0; touch < 2; ++touch) {
        finger.Press();
        finger.Move(kCentre + Vector2{20, 0});
        finger.Release();
    }
    EXPECT_EQ(notes.lines, Lines{});
    EXPECT_EQ(t.Errors(),
              (Lines{": RaycastEvents on 'Car': there is no main camera to cast touches from"}));

    // A new main camera is found on the next touch.
    gameplay_test::MakeCamera(t.world, {0, 0, 0});
    finger.Press();
    EXPECT_EQ(notes.lines, (Lines{"Car down"}));
}

TEST_F(RaycastEventsTest, WithoutAnInputAssetItHearsNothing) {
    engine::SceneObject& car =
        gameplay_test::MakeCar(t.world, "Car", {0, 0, 20}, nullptr, nullptr, kTouchOnly);
    notes.Listen(*car.GetComponent<RaycastEvents>());
    finger.Press();
    EXPECT_EQ(notes.lines, Lines{});
    car.SetActive(false);
    car.SetActive(true);
    EXPECT_EQ(t.Errors(),
              (Lines{": RaycastEvents on 'Car' has no input asset; it cannot be touched"}));
}

}  // namespace
