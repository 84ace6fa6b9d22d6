// Routines owned by a component: which lifecycle changes stop them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::NextStep;
using engine::Routine;
using engine::SceneObject;
using engine::TaskHandle;

class Owner : public Component {};

Routine CountSteps(int& steps) {
    for (;;) {
        ++steps;
        co_await NextStep{};
    }
}

struct OwnedRoutine {
    testing_support::TestWorld t;
    SceneObject& root = t.world.CreateSceneObject("Root");
    SceneObject& object = t.world.CreateSceneObject("Object", &root.GetTransform());
    Owner& owner = object.AddComponent<Owner>();
    int steps = 0;
    TaskHandle handle = owner.StartRoutine(CountSteps(steps));
};

struct StopCase {
    const char* name;
    std::function<void(OwnedRoutine&)> change;
    int stepsInNextThreeFrames;  // 3 while it keeps running
};

class ComponentRoutineTest : public testing::TestWithParam<StopCase> {};

TEST_P(ComponentRoutineTest, LifecycleChangeStopsOrKeepsTheRoutine) {
    OwnedRoutine r;
    r.t.Frames(2);
    ASSERT_EQ(r.steps, 3);  // the first step ran inside StartRoutine

    GetParam().change(r);
    r.t.Frames(3);

    EXPECT_EQ(r.steps - 3, GetParam().stepsInNextThreeFrames);
    EXPECT_EQ(r.t.world.GetScheduler().IsRunning(r.handle), GetParam().stepsInNextThreeFrames == 3);
    EXPECT_TRUE(r.t.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ComponentRoutineTest,
    testing::Values(
        StopCase{"ComponentDisabled", [](OwnedRoutine& r) { r.owner.SetEnabled(false); }, 3},
        StopCase{"ObjectDeactivated", [](OwnedRoutine& r) { r.object.SetActive(false); }, 0},
        StopCase{"AncestorDeactivated", [](OwnedRoutine& r) { r.root.SetActive(false); }, 0},
        StopCase{"DeactivatedAndActivatedAgain",
                 [](OwnedRoutine& r) {
                     r.object.SetActive(false);
                     r.object.SetActive(true);  // a stopped routine does not come back
                 },
                 0},
        StopCase{"ComponentDestroyed", [](OwnedRoutine& r) { r.t.world.DestroyImmediate(r.owner); },
                 0},
        // The frame's scheduler step comes before its deferred destroys.
        StopCase{"ObjectDestroyedAtFrameEnd", [](OwnedRoutine& r) { r.t.world.Destroy(r.object); },
                 1},
        StopCase{"StoppedByHandle", [](OwnedRoutine& r) { r.owner.StopRoutine(r.handle); }, 0}),
    testing_support::CaseName{});

TEST(ComponentRoutine, DoesNotStartOnAnInactiveObject) {
    testing_support::TestWorld t;
    SceneObject& object = t.world.CreateSceneObject("Sleeper");
    Owner& owner = object.AddComponent<Owner>();
    object.SetActive(false);
    int steps = 0;

    const TaskHandle handle = owner.StartRoutine(CountSteps(steps));

    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(t.Errors(), std::vector<std::string>{"StartRoutine: 'Sleeper' is inactive or being "
                                                   "destroyed; the routine was not started"});
}

Routine DeactivateAtOnce(SceneObject& object, int& steps) {
    object.SetActive(false);
    for (;;) {
        ++steps;
        co_await NextStep{};
    }
}

TEST(ComponentRoutine, FirstStepThatDeactivatesTheObjectEndsIt) {
    testing_support::TestWorld t;
    SceneObject& object = t.world.CreateSceneObject("Object");
    Owner& owner = object.AddComponent<Owner>();
    int steps = 0;

    const TaskHandle handle = owner.StartRoutine(DeactivateAtOnce(object, steps));
    object.SetActive(true);
    t.Frames(2);

    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(t.world.GetScheduler().IsRunning(handle));
}

}  // namespace
