/*
 * Tests how an activator follows a bool variable: it switches two arrays of objects at once and,
 * after a delay, selects the state of the screen above it again. The fixture opens a screen with
 * the activator inside and lets a log record the selections made after set-up. The tests then
 * change the variable or the activator, step the clock by half or whole delays, and compare the
 * objects and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ReactiveVariables/Variables.h"
#include "tests/ui/ScreenScene.h"
#include "ui/Utility/BoolVariableActivator.h"

namespace {

using engine::SceneObject;
using screens_test::Machine;
using Trelk::Systems::Core::ReactiveVariables::BoolVariable;
using Trelk::Systems::Utility::BoolVariableActivator;
using Names = std::vector<std::string>;

// An activator inside a screen for X, which is open for X, switching objects outside it.
class BoolVariableActivatorTest : public testing::Test {
protected:
    BoolVariableActivatorTest() {
        t.world.LoadAsset(variable);
        activator._variable = &variable;
        screen.Show();
        m.x.Select();
        Delay();  // the re-selection of the first enable
        // The log starts following last, so it holds none of the selections made during set-up.
        log.Follow(m.system);
    }

    SceneObject& Root(const char* name) { return t.world.CreateSceneObject(name); }
    // Half the re-selection delay, so a test can watch it fall due.
    void HalfDelay() { t.world.Step(BoolVariableActivator::kReselectDelaySeconds / 2); }
    void Delay() { t.world.Step(BoolVariableActivator::kReselectDelaySeconds); }

    // Members are built in this order: the machine needs the world, the screen needs both, and the
    // activator's holder is placed under the screen's content.
    testing_support::TestWorld t;
    Machine m{t.world};
    BoolVariable& variable = t.world.CreateAsset<BoolVariable>("Flag");
    screens_test::Screen<> screen{t.world, m.system, "Screen", {{&m.x}}};
    SceneObject& holder = t.world.CreateSceneObject("Activator", &screen.content.GetTransform());
    BoolVariableActivator& activator = holder.AddComponent<BoolVariableActivator>();
    screens_test::StateLog log;
};

TEST_F(BoolVariableActivatorTest, ShowsOneGroupAndHidesTheOtherAndTheSecondArrayDecides) {
    SceneObject& on1 = Root("On1");
    SceneObject& on2 = Root("On2");
    SceneObject& off = Root("Off");
    SceneObject& both = Root("Both");
    // The fixture has already enabled the activator, so it is switched off while the arrays are
    // filled and on again to apply them.
    holder.SetActive(false);
    activator._activeObjects = {&on1, nullptr, &both, &on2};  // an empty entry is skipped
    activator._inactiveObjects = {&off, &both};
    holder.SetActive(true);  // applies the current value, false

    EXPECT_FALSE(on1.ActiveSelf());
    EXPECT_FALSE(on2.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    // This object is in both arrays: with the value false the first array switches it off, then
    // the second switches it on, and the later write stands.
    EXPECT_TRUE(both.ActiveSelf());

    variable.SetValue(true);
    EXPECT_TRUE(on1.ActiveSelf());
    EXPECT_TRUE(on2.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    EXPECT_FALSE(both.ActiveSelf());

    // The same value again re-applies both arrays.
    on1.SetActive(false);
    variable.SetValue(true);
    EXPECT_TRUE(on1.ActiveSelf());
}

TEST_F(BoolVariableActivatorTest, EachUpdateReselectsTheScreensState001SecondsLater) {
    log.states.clear();
    variable.SetValue(true);
    // Each update keeps its own delay. The first falls due after two half delays and the second
    // after three, so the log grows from nothing to one entry and then to two.
    HalfDelay();
    variable.SetValue(true);  // within 0.01 s of the first
    EXPECT_EQ(log.states, Names{});
    HalfDelay();
    EXPECT_EQ(log.states, Names{"X"});
    HalfDelay();
    EXPECT_EQ(log.states, (Names{"X", "X"}));
    Delay();
    EXPECT_EQ(log.states, (Names{"X", "X"}));  // nothing merges, nothing repeats
}

TEST_F(BoolVariableActivatorTest, EnablingWithBothArraysEmptyStillReselectsOnce) {
    holder.SetActive(false);
    // Enabling schedules a re-selection by itself, with no change of the variable and no objects
    // to switch.
    holder.SetActive(true);
    Delay();
    EXPECT_EQ(log.states, Names{"X"});
}

TEST_F(BoolVariableActivatorTest, DisabledActivatorLeavesObjectsButItsPendingCallStillRuns) {
    SceneObject& shown = Root("Shown");
    activator._activeObjects = {&shown};
    variable.SetValue(true);
    // From here the activator no longer hears the variable, so the change to false leaves the
    // object shown.
    activator.SetEnabled(false);
    variable.SetValue(false);
    EXPECT_TRUE(shown.ActiveSelf());
    Delay();
    EXPECT_EQ(log.states, Names{"X"});  // scheduled before the disable
}

TEST_F(BoolVariableActivatorTest, ReselectionOpensAScreenThatWasJustShown) {
    SceneObject& group = Root("Group");
    screens_test::Screen<> nested(t.world, m.system, "Nested", {{&m.x}}, &group.GetTransform());
    nested.Show();
    group.SetActive(false);
    activator._activeObjects = {&group};

    variable.SetValue(true);  // the nested screen wakes, but X was selected before it listened
    EXPECT_EQ(nested.Open(), "closed");
    // By the time the delayed selection comes, the nested screen is listening, and that opens it.
    Delay();
    EXPECT_EQ(nested.Open(), "X");
}

TEST_F(BoolVariableActivatorTest, NothingIsReselectedOnceDestroyedOrWithTheScreenClosed) {
    variable.SetValue(true);
    // Unlike disabling, destroying the component also drops its pending call, so the scheduler has
    // no active task left.
    t.world.DestroyImmediate(activator);
    Delay();
    EXPECT_EQ(log.states, Names{});
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);

    m.y.Select();  // the screen closes: it has no state to select again
    // The new component is added while its holder is inactive, so its variable is set before it
    // wakes.
    holder.SetActive(false);
    holder.AddComponent<BoolVariableActivator>()._variable = &variable;
    holder.SetActive(true);
    // Drops the selection made above, so that only a re-selection could appear in the log.
    log.states.clear();
    variable.SetValue(false);
    Delay();
    EXPECT_EQ(log.states, Names{});
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(BoolVariableActivatorTest, SetUpErrorsAreReportedNotCrashed) {
    SceneObject& loose = Root("Loose");
    loose.SetActive(false);
    auto& outside = loose.AddComponent<BoolVariableActivator>();
    outside._variable = &variable;
    loose.AddComponent<BoolVariableActivator>();  // no variable
    loose.SetActive(true);
    Delay();
    // The missing variable is reported first although its component was added second. Neither
    // component has a screen above it, yet only one error says so.
    EXPECT_EQ(t.Errors(), (Names{": BoolVariableActivator on Loose has no variable to follow",
                                 ": BoolVariableActivator on Loose has no screen above it whose "
                                 "state it could select again"}));
}

}  // namespace
