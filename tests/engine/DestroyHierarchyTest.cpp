// Hierarchy changes asked for by destroy handlers while the hierarchy is being destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::Transform;
using Lines = std::vector<std::string>;

const std::string kFrozen = "SetParent: an object being destroyed keeps its place in the hierarchy";

// Moves `moved` under `target` from its OnDisable, as a pool's return component would.
class MoveOnDisable : public Component {
public:
    Transform* moved = nullptr;
    Transform* target = nullptr;

protected:
    void OnDisable() override { moved->SetParent(target); }
};

struct MoveCase {
    const char* name;
    bool moveOut;  // true: a dying child leaves for a live object; false: a live one joins
};

class DestroyHierarchyTest : public testing::TestWithParam<MoveCase> {};

TEST_P(DestroyHierarchyTest, SetParentFromADestroyHandlerIsRefused) {
    testing_support::TestWorld t;
    Transform& outside = t.world.CreateSceneObject("Outside").GetTransform();
    SceneObject& level = t.world.CreateSceneObject("Level");
    Transform& child = t.world.CreateSceneObject("Child", &level.GetTransform()).GetTransform();
    auto& mover = child.GetSceneObject().AddComponent<MoveOnDisable>();
    if (GetParam().moveOut) {
        mover.moved = &child;
        mover.target = &outside;
    } else {
        mover.moved = &outside;
        mover.target = &child;
    }

    t.world.DestroyImmediate(level);

    // Either move would leave a live object holding a freed one (a child or a parent).
    EXPECT_EQ(t.Errors(), Lines{kFrozen});
    EXPECT_EQ(outside.ChildCount(), 0u);
    EXPECT_EQ(outside.Parent(), nullptr);
    outside.SetParent(&t.world.CreateSceneObject("Later").GetTransform());  // still usable
    EXPECT_EQ(t.Errors(), Lines{kFrozen});
}

INSTANTIATE_TEST_SUITE_P(Moves, DestroyHierarchyTest,
                         testing::Values(MoveCase{"OutOfTheDyingHierarchy", true},
                                         MoveCase{"IntoTheDyingHierarchy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestroyHierarchy, DeferredDestroyStillAllowsMovesUntilTheFrameEnds) {
    testing_support::TestWorld t;
    SceneObject& level = t.world.CreateSceneObject("Level");
    Transform& child = t.world.CreateSceneObject("Child", &level.GetTransform()).GetTransform();
    Transform& outside = t.world.CreateSceneObject("Outside").GetTransform();

    t.world.Destroy(level);
    child.SetParent(&outside);  // rescued before the end of the frame
    t.Frames(1);

    EXPECT_TRUE(t.Errors().empty());
    ASSERT_EQ(outside.ChildCount(), 1u);
    EXPECT_EQ(&outside.GetChild(0), &child);
}

}  // namespace
