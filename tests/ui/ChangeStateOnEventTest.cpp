/*
 * Tests a component that selects a UI state a set delay after an event, unless a cancel event
 * comes first. The fixture wires the component on an inactive object, and Enable activates it once
 * a test has adjusted the fields. The tests then raise the events by hand and step the clock. A
 * subscription on the machine records the time of each selection, which the tests compare with
 * what they expect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"
#include "ui/StateChange/ChangeStateOnEvent.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"

namespace {

using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISystem;
using Times = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A machine with one target state, the two events and the component wired to them on an object
// that is activated once the fields are set, as a scene loads it.
class ChangeStateOnEventTest : public testing::Test {
protected:
    ChangeStateOnEventTest() {
        target._system = &system;
        t.world.LoadAssets();
        // The callback also checks which state was selected, so a selection of anything but the
        // target fails whichever test is running.
        system.onStateChanged.Subscribe(engine::Delegate<UIState*>::Bind(
            this, [](ChangeStateOnEventTest* self, UIState* state) {
                self->selections.push_back(self->t.world.GetClock().Time());
                EXPECT_EQ(state, &self->target);
            }));
        component._event = &event;
        component._cancelEvent = &cancel;
        component._state = &target;
        component._delay = 1.0f;
    }
    void Enable() { object.SetActive(true); }
    // Components are added to an inactive object, so they wake with their fields set.
    engine::SceneObject& InactiveObject(const char* name) {
        engine::SceneObject& created = t.world.CreateSceneObject(name);
        created.SetActive(false);
        return created;
    }

    // The world is declared first because the members below are created through it.
    testing_support::TestWorld t;
    UISystem& system = t.world.CreateAsset<UISystem>("UISystem");
    UIState& target = t.world.CreateAsset<UIState>("Complete");
    SimpleEvent& event = t.world.CreateAsset<SimpleEvent>("LevelDone");
    SimpleEvent& cancel = t.world.CreateAsset<SimpleEvent>("LevelRestarted");
    engine::SceneObject& object = InactiveObject("ShowComplete");
    ChangeStateOnEvent& component = object.AddComponent<ChangeStateOnEvent>();
    Times selections;  // the clock's time at each selection
};

// Raises of the two events at given times (seconds of the hand-stepped clock, whole frames)
// and the times at which the state is expected to be selected.
struct TimingCase {
    // CaseName turns this into the test's name, so it must be unique in the suite and hold only
    // characters that GoogleTest accepts in names.
    const char* name;
    float delay;
    Times events;
    Times cancels;
    Times expected;
};

class ChangeStateOnEventTiming : public ChangeStateOnEventTest,
                                 public testing::WithParamInterface<TimingCase> {};

TEST_P(ChangeStateOnEventTiming, SelectsOnceTheDelayAfterTheLastEventUnlessCancelled) {
    const TimingCase& c = GetParam();
    component._delay = c.delay;
    Enable();
    // Runs from 0 to 3 s, past the latest expected selection at 2.5 s, so that a surplus selection
    // would be counted too.
    for (int frame = 0; frame <= 180; ++frame) {
        const double now = frame * testing_support::TestWorld::kFrame;
        // The product of frame and frame length can differ from the written time in its last bits.
        // Frame 36, for example, has to match 0.6, which an exact comparison could miss.
        auto due = [now](double when) { return std::abs(when - now) < 1e-9; };
        for (double when : c.events) {
            // Events are raised before their frame is stepped, so a delay counts from the frame's
            // start: an event at 0 s with a delay of 1 s selects after 60 steps.
            if (due(when)) event.Invoke();
        }
        for (double when : c.cancels) {
            if (due(when)) cancel.Invoke();
        }
        t.Frames(1);
    }
    // A wrong count has to end the test here, because the loop below indexes the expected times by
    // selection.
    ASSERT_EQ(selections.size(), c.expected.size());
    for (std::size_t i = 0; i < selections.size(); ++i) {
        // The tolerance absorbs the rounding of summed frames but is far below one frame of about
        // 0.0167 s, so a selection one frame early or late fails.
        EXPECT_NEAR(selections[i], c.expected[i], 1e-6) << "selection " << i;
    }
    EXPECT_TRUE(t.Errors().empty());
}

// A zero delay still waits for the next step, so an event at 0.5 s selects at 0.5 + 1/60, about
// 0.5167 s.
constexpr double kFirstFrame = testing_support::TestWorld::kFrame;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeStateOnEventTiming,
    testing::Values(
        TimingCase{"OneEventSelectsOnceAfterTheDelay", 1.0f, {0.0}, {}, {1.0}},
        TimingCase{"ASecondEventRestartsTheDelay", 1.0f, {0.0, 0.6}, {}, {1.6}},
        TimingCase{"CancelDropsThePendingSelection", 1.0f, {0.0}, {0.5}, {}},
        TimingCase{"CancelWithNothingPendingChangesNothing", 1.0f, {1.0}, {0.5}, {2.0}},
        TimingCase{"CancelAfterTheSelectionChangesNothing", 1.0f, {0.0}, {1.5}, {1.0}},
        TimingCase{"AnEventAfterTheSelectionSchedulesAgain", 1.0f, {0.0, 1.5}, {}, {1.0, 2.5}},
        TimingCase{"ZeroDelaySelectsAtTheNextSchedulerStep", 0.0f, {0.5}, {}, {0.5 + kFirstFrame}},
        TimingCase{"NegativeDelayCountsAsZero", -1.0f, {0.5}, {}, {0.5 + kFirstFrame}},
        TimingCase{"DelayThatIsNotANumberCountsAsZero",
                   static_cast<float>(kNaN),
                   {0.5},
                   {},
                   {0.5 + kFirstFrame}}),
    testing_support::CaseName{});

TEST_F(ChangeStateOnEventTest, ZeroDelayNeverSelectsInsideTheRaise) {
    component._delay = 0.0f;
    Enable();
    event.Invoke();
    // Checked before any step, so a selection made inside the raise would already show here.
    EXPECT_TRUE(selections.empty());
    t.Frames(1);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(ChangeStateOnEventTest, DestroyingTheObjectOrOnlyTheComponentDuringTheDelayDropsIt) {
    Enable();
    event.Invoke();
    t.Seconds(0.5);
    t.world.Destroy(object);
    // Takes the clock to 1.5 s, past the 1.0 s at which the selection was due.
    t.Seconds(1.0);
    EXPECT_TRUE(selections.empty());

    // The component alone: its object lives on, but the call would run the code of a
    // component that is gone.
    engine::SceneObject& other = InactiveObject("Other");
    auto& second = other.AddComponent<ChangeStateOnEvent>();
    second._event = &event;
    second._cancelEvent = &cancel;
    second._state = &target;
    second._delay = 1.0f;
    other.SetActive(true);
    event.Invoke();
    t.world.DestroyImmediate(second);
    t.Seconds(1.5);
    EXPECT_TRUE(selections.empty());
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(ChangeStateOnEventTest, DisablingStopsListeningButKeepsThePendingSelection) {
    Enable();
    event.Invoke();
    // Disabling removes both listeners but leaves the scheduled call alone, whereas destroying the
    // component drops it.
    component.SetEnabled(false);
    cancel.Invoke();  // no longer heard
    event.Invoke();   // no longer heard: the delay is not restarted
    t.Seconds(1.0);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_NEAR(selections[0], 1.0, 1e-6);
    EXPECT_EQ(event.RegistrationCount(), 0u);
    EXPECT_EQ(cancel.RegistrationCount(), 0u);
}

TEST_F(ChangeStateOnEventTest, LeavesTheEventsItJoinedEvenWhenTheFieldsChanged) {
    Enable();
    SimpleEvent& otherEvent = t.world.CreateAsset<SimpleEvent>("Other");
    // This foreign listener shows whether disabling removes only the component's own
    // registrations.
    otherEvent.AddListener(engine::Delegate<>::Bind(this, [](ChangeStateOnEventTest*) {}));
    component._event = &otherEvent;
    component._cancelEvent = nullptr;
    // The component has to leave the events it joined when enabled, not those its fields name now.
    // Going by the fields would leave it registered with the first two events.
    component.SetEnabled(false);
    EXPECT_EQ(event.RegistrationCount(), 0u);
    EXPECT_EQ(cancel.RegistrationCount(), 0u);
    EXPECT_EQ(otherEvent.RegistrationCount(), 1u);  // someone else's listener stays

    component.SetEnabled(true);  // now wired to the other event, without a cancel event
    otherEvent.Invoke();
    t.Seconds(1.0);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(ChangeStateOnEventTest, MissingEventsOrStateAreLoggedSetUpErrors) {
    component._event = nullptr;
    component._cancelEvent = nullptr;
    component._state = nullptr;
    Enable();
    // Enabling reports only the two missing events; the missing state is not mentioned until an
    // event has been raised, as the second half shows.
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{
                              ": ChangeStateOnEvent on ShowComplete has no event",
                              ": ChangeStateOnEvent on ShowComplete has no cancel event"}));

    component.SetEnabled(false);
    component._event = &event;
    component._cancelEvent = &cancel;
    component.SetEnabled(true);
    // Drops the earlier set-up errors, so that the missing state is the only one left to compare.
    t.log.Clear();
    event.Invoke();
    t.Seconds(1.0);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(
        t.Errors(),
        (std::vector<std::string>{": ChangeStateOnEvent on ShowComplete has no state to select"}));
}

TEST_F(ChangeStateOnEventTest, SelectionGoesThroughTheMachineSoTheLockApplies) {
    UIState& locked = t.world.CreateAsset<UIState>("Locked");
    locked._system = &system;
    // The lock is on a state other than the target, so the machine turns the delayed selection
    // down: no subscriber is notified and the current state stays null.
    system.SetLockState(&locked);
    Enable();
    event.Invoke();
    t.Seconds(1.0);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(system.CurrentState.Get(), nullptr);
}

}  // namespace
