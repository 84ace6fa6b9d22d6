// The fixed physics step: how many steps a frame runs, what runs inside one and in which
// order, and how bodies and transforms follow each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedStepListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using Lines = std::vector<std::string>;

struct CountingListener final : engine::FixedStepListener {
    int steps = 0;
    float lastDelta = 0.0f;
    Lines* lines = nullptr;
    void OnFixedStep(float deltaTime) override {
        ++steps;
        lastDelta = deltaTime;
        if (lines != nullptr) lines->push_back("listener");
    }
};

class FixedStepTest : public ::testing::Test {
protected:
    FixedStepTest() { physics.AddFixedStepListener(listener); }
    ~FixedStepTest() override { physics.RemoveFixedStepListener(listener); }

    testing_support::TestWorld t;
    PhysicsWorld& physics = t.world.GetModule<PhysicsWorld>();
    CountingListener listener;
};

TEST_F(FixedStepTest, StepsOf20MillisecondsFromTheScaledFrameTime) {
    t.Frames(60);  // one second
    EXPECT_EQ(listener.steps, 50);
    EXPECT_EQ(listener.lastDelta, 0.02f);
    EXPECT_EQ(physics.StepCount(), 50u);

    t.world.GetClock().SetTimeScale(0.5f);
    t.Frames(60);
    EXPECT_EQ(listener.steps, 75);
    t.world.GetClock().SetTimeScale(0.0f);
    t.Frames(60);
    EXPECT_EQ(listener.steps, 75);
}

TEST_F(FixedStepTest, LongFrameRunsAtMostTheBoundAndDropsTheRest) {
    t.world.Step(1.0);
    EXPECT_EQ(listener.steps, PhysicsWorld::kDefaultMaxStepsPerFrame);
    // What was dropped does not come back later.
    t.world.Step(0.02);
    EXPECT_EQ(listener.steps, PhysicsWorld::kDefaultMaxStepsPerFrame + 1);

    physics.SetMaxStepsPerFrame(2);
    physics.SetFixedDeltaTime(0.01);
    t.world.Step(0.1);
    EXPECT_EQ(listener.steps, PhysicsWorld::kDefaultMaxStepsPerFrame + 3);
    EXPECT_EQ(listener.lastDelta, 0.01f);
}

TEST_F(FixedStepTest, FixedStepThatIsNotPositiveIsRefused) {
    physics.SetFixedDeltaTime(0.0);
    physics.SetFixedDeltaTime(-1.0);
    EXPECT_EQ(physics.FixedDeltaTime(), 0.02);
    EXPECT_EQ(t.Errors().size(), 2u);
}

// Records, at its contact call, where its object's transform stands.
class PositionAtContact : public engine::Component {
public:
    Lines* lines = nullptr;

protected:
    void OnCollisionEnter(const engine::Collision& /*other*/) override {
        lines->push_back("contact at z " + std::to_string(GetTransform().Position().z));
    }
    void Update() override { lines->push_back("update"); }
};

TEST_F(FixedStepTest, ListenersThenTheStepThenTransformsThenContactsThenUpdates) {
    physics.SetGravity({0, 0, 0});
    Lines lines;
    listener.lines = &lines;
    t.world.CreateSceneObject("wall").AddComponent<engine::BoxCollider>();
    // Against the wall's face, sliding along it.
    SceneObject& ball = t.world.CreateSceneObject("ball");
    ball.GetTransform().SetPosition({0.99f, 0, 0});
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    ball.AddComponent<engine::BoxCollider>();
    ball.AddComponent<PositionAtContact>().lines = &lines;
    t.Frames(1);  // Start; no step yet (1/60 s is less than one step)
    lines.clear();

    body.SetVelocity({0, 0, 5});
    t.Frames(1);
    // The contact call already sees the transform the step wrote.
    const float z = ball.GetTransform().Position().z;
    EXPECT_GT(z, 0.0f);
    EXPECT_EQ(lines, (Lines{"listener", "contact at z " + std::to_string(z), "update"}));
}

TEST_F(FixedStepTest, DynamicBodyMovesItsTransformAndCodeMovesTheBody) {
    SceneObject& crate = t.world.CreateSceneObject("crate");
    crate.GetTransform().SetPosition({0, 10, 0});
    Rigidbody& body = crate.AddComponent<Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();

    t.Frames(60);  // 50 steps of free fall
    const float y = crate.GetTransform().Position().y;
    EXPECT_NEAR(y, 10.0f - 0.5f * 9.81f, 0.1f);
    EXPECT_EQ(body.Position(), crate.GetTransform().Position());
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.01f);

    // A move by code is a teleport: the body goes there and keeps falling from there.
    crate.GetTransform().SetPosition({5, 20, 0});
    t.Frames(2);  // one step
    EXPECT_EQ(crate.GetTransform().Position().x, 5.0f);
    EXPECT_LT(crate.GetTransform().Position().y, 20.0f);
    EXPECT_GT(crate.GetTransform().Position().y, 19.0f);

    // Frozen height and no gravity: it stays where it is.
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 0});
    const float frozenY = crate.GetTransform().Position().y;
    t.Frames(60);
    EXPECT_EQ(crate.GetTransform().Position().y, frozenY);
}

TEST_F(FixedStepTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    physics.SetGravity({0, 0, 0});
    SceneObject& pusher = t.world.CreateSceneObject("pusher");
    Rigidbody& pusherBody = pusher.AddComponent<Rigidbody>();
    pusherBody.SetIsKinematic(true);
    pusher.AddComponent<engine::BoxCollider>();
    SceneObject& crate = t.world.CreateSceneObject("crate");
    crate.GetTransform().SetPosition({2, 0, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();

    for (int frame = 0; frame < 120; ++frame) {
        pusher.GetTransform().SetPosition({frame * 0.05f, 0, 0});  // 3 units a second
        t.Frames(1);
    }
    // The pusher is where code put it; the crate was pushed ahead of it.
    EXPECT_EQ(pusher.GetTransform().Position().x, 119 * 0.05f);
    EXPECT_GT(crate.GetTransform().Position().x, pusher.GetTransform().Position().x + 0.9f);
}

}  // namespace
