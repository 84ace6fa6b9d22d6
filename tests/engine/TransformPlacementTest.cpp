// Transform: local rotation and scale, and world placement composed down the hierarchy.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Quaternion.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Checks rotation arithmetic on its own, then how local position, rotation and scale combine
// between a parent and its child. The fixture builds a new world with that pair for each of its
// tests, so no placement carries over. The tests set local values and read world ones, go the
// other way, and then move the child between parents. Vectors are compared axis by axis within
// 1e-4, because rotated floats rarely come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(QuaternionTest, YawTurnsForwardToTheRightAndEulerAnglesRoundTrip) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});  // pitch down
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Roll first, then pitch, then yaw.
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Quaternion byAxes = Quaternion::AngleAxis(45, Vector3::Up()) *
                              Quaternion::AngleAxis(30, Vector3::Right()) *
                              Quaternion::AngleAxis(60, Vector3::Forward());
    // The vector has three different components, so a swapped axis or a wrong order of turns
    // changes the result.
    ExpectNear(q * Vector3{1, 2, 3}, byAxes * Vector3{1, 2, 3});
    ExpectNear(q.EulerAngles(), {30, 45, 60});
    // Angles are read back between 0 and 360, so -10 returns as 350 and 370 as 10.
    ExpectNear(Quaternion::Euler(-10, 370, 0).EulerAngles(), {350, 10, 0});
    ExpectNear(q.Inverse() * (q * Vector3{1, 2, 3}), {1, 2, 3});
}

class TransformPlacementTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the parent needs the world, and the child
    // needs the parent.
    testing_support::TestWorld t;
    Transform& parent = t.world.CreateSceneObject("parent").GetTransform();
    Transform& child = t.world.CreateSceneObject("child", &parent).GetTransform();
};

TEST_F(TransformPlacementTest, WorldPlacementFollowsParentRotationAndScale) {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});  // one unit ahead of the parent, in its space
    child.SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then moved by (10, 0,
    // 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {0, 0, -1});  // two quarter turns
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    // The child faces (0, 0, -1) at scale 2, so a point one unit ahead of it lies at (12, 0, 0) +
    // (0, 0, -2).
    ExpectNear(child.TransformPoint({0, 0, 1}), {12, 0, -2});
}

TEST_F(TransformPlacementTest, SettingWorldPlacementSolvesForTheLocalOne) {
    parent.SetLocalPosition({0, 5, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    child.SetPosition({3, 5, 0});
    ExpectNear(child.LocalPosition(), {0, 0, 3});  // the parent's forward is the world's right
    child.SetRotation(Quaternion::Identity());
    ExpectNear(child.Forward(), Vector3::Forward());
    // Cancelling the parent's 90 degree yaw takes a local yaw of -90, which reads as 270.
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0});
}

TEST_F(TransformPlacementTest, ReparentingKeepsTheWorldPlacement) {
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 1, 1});
    Transform& other = t.world.CreateSceneObject("other").GetTransform();
    other.SetLocalPosition({-4, 0, 0});
    const Vector3 position = child.Position();
    const Vector3 forward = child.Forward();

    // The new parent is neither turned nor scaled, so the child's own local values must absorb the
    // quarter turn and the scale of (2, 1, 1) that the old parent supplied.
    child.SetParent(&other);
    ExpectNear(child.Position(), position);
    ExpectNear(child.Forward(), forward);
    ExpectNear(child.LossyScale(), {2, 1, 1});

    child.SetParent(&parent, /*keepWorldPosition=*/false);
    ExpectNear(child.LocalScale(), {2, 1, 1});  // the local values stay as they were
}

TEST_F(TransformPlacementTest, InstantiateKeepsTheTemplatesPlacement) {
    auto& original = t.world.CreateTemplate("car");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalRotation(Quaternion::Euler(0, 45, 0));
    original.GetTransform().SetLocalScale({1, 2, 1});
    const Transform& copy = t.world.Instantiate(original).GetTransform();
    ExpectNear(copy.Position(), {1, 2, 3});
    ExpectNear(copy.LocalEulerAngles(), {0, 45, 0});
    ExpectNear(copy.LocalScale(), {1, 2, 1});
}

TEST_F(TransformPlacementTest, FindGivesTheFirstDirectChildOfThatName) {
    // Created after the fixture's child under the same name and parent, so the search has two
    // matches and must return the earlier one.
    auto& second = t.world.CreateSceneObject("child", &parent);
    // Sits one level further down, where the search must not look.
    t.world.CreateSceneObject("grandchild", &child);
    EXPECT_EQ(parent.Find("child"), &child);
    EXPECT_EQ(parent.Find("grandchild"), nullptr);
    EXPECT_EQ(parent.Find("missing"), nullptr);
    (void)second;
}

}  // namespace
