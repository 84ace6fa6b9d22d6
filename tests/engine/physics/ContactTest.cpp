// Contact calls: once per pair that begins and once when it ends, to the object that owns
// the body; never between colliders of one body.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::BoxCollider;
using engine::Collision;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using Lines = std::vector<std::string>;

// Writes "<own object> enter|exit <other object>/<other collider's object>" for each call.
class ContactLog : public engine::Component {
public:
    Lines* lines = nullptr;
    bool throwOnEnter = false;

protected:
    void OnCollisionEnter(const Collision& other) override {
        lines->push_back(Describe("enter", other));
        if (throwOnEnter) throw std::runtime_error("handler failed");
    }
    void OnCollisionExit(const Collision& other) override {
        lines->push_back(Describe("exit", other));
    }

private:
    std::string Describe(const char* what, const Collision& other) const {
        const std::string object = other.gameObject != nullptr ? other.gameObject->Name() : "-";
        const std::string collider =
            other.collider != nullptr ? other.collider->GetSceneObject().Name() : "-";
        return GetSceneObject().Name() + " " + what + " " + object + "/" + collider;
    }
};

class ContactTest : public ::testing::Test {
protected:
    ContactTest() { physics.SetGravity({0, 0, 0}); }

    // A unit box at `position`: a dynamic body when `withBody`, a static collider otherwise.
    SceneObject& Box(const std::string& name, Vector3 position, bool withBody = true) {
        SceneObject& object = t.world.CreateSceneObject(name);
        object.GetTransform().SetPosition(position);
        if (withBody) object.AddComponent<Rigidbody>();
        object.AddComponent<BoxCollider>();
        Log(object);
        return object;
    }
    ContactLog& Log(SceneObject& object) {
        ContactLog& log = object.AddComponent<ContactLog>();
        log.lines = &lines;
        return log;
    }
    // Keeps the body moving at `velocity` for `seconds`, as a driven car would be: without a
    // push, a body that meets a wall bounces off it.
    void Push(Rigidbody& body, Vector3 velocity, double seconds) {
        const double end = t.world.GetClock().Time() + seconds - 1e-9;
        while (t.world.GetClock().Time() < end) {
            body.SetVelocity(velocity);
            t.Frames(1);
        }
    }
    // Lines written since the last call.
    Lines Take() {
        Lines taken;
        taken.swap(lines);
        return taken;
    }

    testing_support::TestWorld t;
    engine::PhysicsWorld& physics = t.world.GetModule<engine::PhysicsWorld>();
    Lines lines;
};

TEST_F(ContactTest, PairBeginsOnceWhileTouchingAndEndsWhenApart) {
    Box("wall", {0, 0, 0}, false);
    SceneObject& ball = Box("ball", {3, 0, 0});
    Rigidbody& body = *ball.GetComponent<Rigidbody>();

    Push(body, {-4, 0, 0}, 0.4);  // 2 units to go at 4 units a second: not there yet
    EXPECT_EQ(Take(), Lines{});
    Push(body, {-4, 0, 0}, 0.2);
    // Each side hears of the other; the side that took part first is told first.
    EXPECT_EQ(Take(), (Lines{"ball enter wall/wall", "wall enter ball/ball"}));
    // Pushed into the wall for two seconds: still the same pair, no second begin.
    Push(body, {-1, 0, 0}, 2.0);
    EXPECT_EQ(Take(), Lines{});

    Push(body, {5, 0, 0}, 0.5);
    EXPECT_EQ(Take(), (Lines{"ball exit wall/wall", "wall exit ball/ball"}));
    t.Seconds(1);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(ContactTest, CallsGoToTheBodysObjectAndNeverBetweenItsOwnColliders) {
    // A car whose two child colliders overlap each other; its body is on the root.
    SceneObject& car = t.world.CreateSceneObject("car");
    car.GetTransform().SetPosition({4, 0, 0});
    Rigidbody& body = car.AddComponent<Rigidbody>();
    Log(car);
    for (const char* name : {"front", "back"}) {
        SceneObject& part = t.world.CreateSceneObject(name, &car.GetTransform());
        part.AddComponent<BoxCollider>().SetSize({2, 1, 1});
        Log(part);
    }
    car.GetTransform().Find("back")->SetLocalPosition({0.5f, 0, 0});
    t.Seconds(1);
    EXPECT_EQ(Take(), Lines{});

    Box("wall", {0, 0, 0}, false);
    Push(body, {-4, 0, 0}, 1.0);
    // Only the body's object hears of it, told which of its colliders touched: the child in
    // front ("front" reaches from x 3 down to the wall's face at 0.5 first).
    EXPECT_EQ(Take(), (Lines{"car enter wall/wall", "wall enter car/front"}));
}

TEST_F(ContactTest, DestroyedSideEndsItsPairsAtTheNextStep) {
    Box("wall", {0, 0, 0}, false);
    SceneObject& ball = Box("ball", {1.5f, 0, 0});
    Push(*ball.GetComponent<Rigidbody>(), {-4, 0, 0}, 0.5);
    EXPECT_EQ(Take(), (Lines{"ball enter wall/wall", "wall enter ball/ball"}));

    t.world.DestroyImmediate(ball);
    t.Frames(2);
    // The wall is told; what it touched no longer exists.
    EXPECT_EQ(Take(), Lines{"wall exit -/-"});
}

TEST_F(ContactTest, HandlerThatThrowsIsReportedAndTheOtherCallsStillRun) {
    Box("wall", {0, 0, 0}, false);
    SceneObject& ball = Box("ball", {1.5f, 0, 0});
    ball.GetComponent<ContactLog>()->throwOnEnter = true;
    Log(ball);  // a second handler on the same object
    Push(*ball.GetComponent<Rigidbody>(), {-4, 0, 0}, 0.5);
    EXPECT_EQ(Take(),
              (Lines{"ball enter wall/wall", "ball enter wall/wall", "wall enter ball/ball"}));
    EXPECT_EQ(t.Errors(), Lines{"Exception in OnCollisionEnter of 'ball': handler failed"});
}

TEST_F(ContactTest, DisabledComponentIsNotCalledAndDisabledColliderTakesNoPart) {
    SceneObject& wall = Box("wall", {0, 0, 0}, false);
    wall.GetComponent<ContactLog>()->SetEnabled(false);
    SceneObject& ghost = Box("ghost", {0, 0, 1.5f});
    ghost.GetComponent<BoxCollider>()->SetEnabled(false);
    ghost.GetComponent<Rigidbody>()->SetVelocity({0, 0, -4});
    SceneObject& ball = Box("ball", {1.5f, 0, 0});
    Push(*ball.GetComponent<Rigidbody>(), {-4, 0, 0}, 0.5);
    EXPECT_EQ(Take(), Lines{"ball enter wall/wall"});
}

}  // namespace
