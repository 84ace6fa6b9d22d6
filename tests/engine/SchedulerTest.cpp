// Scheduler timing and order rules, stepped frame by frame at 1/60 s.
#include <gtest/gtest.h>

#include <limits>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::NextStep;
using engine::Routine;
using engine::Segment;
using engine::TaskHandle;
using engine::WaitSeconds;
using Frames = std::vector<uint64_t>;

// The 1-based number of the frame being run; between frames, the number of the next one.
uint64_t CurrentFrame(const engine::World& world) { return world.GetClock().FrameCount() + 1; }

// Counts its steps forever, one per step of its segment.
Routine CountSteps(int& steps) {
    for (;;) {
        // Counted before the wait, so the count already stands at 1 when Run returns. The counter
        // is a reference and must live for as long as the routine is stepped.
        ++steps;
        co_await NextStep{};
    }
}

// Records the frame of every step, forever.
Routine RecordSteps(const engine::World& world, Frames& frames) {
    for (;;) {
        frames.push_back(CurrentFrame(world));
        co_await NextStep{};
    }
}

// The wait begins inside Run, so the delay counts from the time of that call. The frame is
// recorded once, on resuming.
Routine WaitThenRecord(const engine::World& world, double seconds, Frames& resumedAt) {
    co_await WaitSeconds{seconds};
    resumedAt.push_back(CurrentFrame(world));
}

Routine Trace(std::vector<std::string>& trace) {
    trace.push_back("first");
    co_await NextStep{};
    trace.push_back("second");
}

// A zero wait has to give way to a later step. If it resumed within the same one, this loop would
// never hand control back.
Routine CountZeroWaits(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitSeconds{0.0};
    }
}

// Fails on its second step, when the scheduler resumes it during a frame, and not inside Run.
Routine ThrowAfterOneStep(int& steps) {
    ++steps;
    co_await NextStep{};
    ++steps;
    throw std::runtime_error("routine broke");
}

Routine ThrowAtOnce() {
    throw std::runtime_error("broke at once");
    // Never reached, but it makes the function a coroutine. Without it, this would be a plain
    // function that throws while the argument of Run is evaluated, before the scheduler is
    // involved.
    co_return;
}

// The handle is taken by reference because Run returns it only after the first step has run. By
// the second step the caller's variable holds the real handle; a copy would still be empty.
Routine KillSelfAfterOneStep(engine::Scheduler& scheduler, const TaskHandle& self, int& steps) {
    ++steps;
    co_await NextStep{};
    ++steps;
    scheduler.Kill(self);
    co_await NextStep{};
    ++steps;  // never reached
}

TEST(Scheduler, FirstStepRunsInsideRunAndNextStepResumesAtTheFollowingStep) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    std::vector<std::string> trace;
    const TaskHandle handle = scheduler.Run(Trace(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.ActiveCount(), 1u);

    t.Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);

    int steps = 0;
    scheduler.Run(CountSteps(steps));
    t.Frames(3);
    // One step inside Run and one in each of the three frames make 4.
    EXPECT_EQ(steps, 4);
}

// Waits and delayed calls started at t = 0, stepped at 1/60 s: the frame in which each runs.
struct DelayCase {
    double seconds;
    uint64_t frame;
};
// Frame n runs at n/60 s, so a delay of d runs in the first frame where n >= 60 * d, and in frame
// 1 at the earliest. For example, 0.025 * 60 = 1.5 gives frame 2, and 2.5 * 60 gives frame 150.
// Zero and negative delays both land in frame 1.
const DelayCase kDelayCases[] = {
    {0.0, 1}, {-1.0, 1}, {0.01, 1}, {1.0 / 60.0, 1}, {0.025, 2}, {0.5, 30}, {1.0, 60}, {2.5, 150},
};

TEST(Scheduler, WaitSecondsResumesAtTheFirstStepAtOrAfterItsDueTime) {
    for (const DelayCase& c : kDelayCases) {
        SCOPED_TRACE(testing::Message() << "wait " << c.seconds);
        testing_support::TestWorld t;
        Frames resumedAt;
        t.world.GetScheduler().Run(WaitThenRecord(t.world, c.seconds, resumedAt));
        // Two frames beyond the expected one leave room for a late resume to show up as a wrong
        // frame number.
        t.Frames(static_cast<int>(c.frame) + 2);
        EXPECT_EQ(resumedAt, Frames{c.frame});
    }
}

TEST(Scheduler, CallDelayedRunsAtTheFirstStepAtOrAfterItsDueTime) {
    for (const DelayCase& c : kDelayCases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.seconds);
        testing_support::TestWorld t;
        Frames ranAt;
        const TaskHandle handle = t.world.GetScheduler().CallDelayed(
            c.seconds, [&] { ranAt.push_back(CurrentFrame(t.world)); });
        EXPECT_TRUE(t.world.GetScheduler().IsRunning(handle));
        // The extra frames would also reveal a call that runs more than once, since the list must
        // hold exactly one frame.
        t.Frames(static_cast<int>(c.frame) + 2);
        EXPECT_EQ(ranAt, Frames{c.frame});
        EXPECT_FALSE(t.world.GetScheduler().IsRunning(handle));
    }
}

TEST(Scheduler, ANaNDelayCountsAsNoDelayAndLaterTimersStillRun) {
    testing_support::TestWorld t;
    Frames ranAt;
    auto& scheduler = t.world.GetScheduler();
    // NaN compares false with every number, so using it as a due time would upset any ordering by
    // due time and could hold back the timer scheduled after it.
    scheduler.CallDelayed(std::numeric_limits<double>::quiet_NaN(),
                          [&] { ranAt.push_back(CurrentFrame(t.world)); });
    scheduler.CallDelayed(0.05, [&] { ranAt.push_back(CurrentFrame(t.world)); });
    t.Frames(5);
    EXPECT_EQ(ranAt, (Frames{1, 3}));  // the first step, and 0.05 s later
}

TEST(Scheduler, DueTasksRunEarliestFirstThenInSchedulingOrder) {
    testing_support::TestWorld t;
    std::vector<std::string> trace;
    // The inner lambda copies the name, because the parameter is gone by the time the call runs.
    // The trace is captured by reference and shared by all the calls.
    auto record = [&](std::string name) { return [&trace, name] { trace.push_back(name); }; };
    engine::Scheduler& scheduler = t.world.GetScheduler();
    // All fall due within the second frame.
    scheduler.CallDelayed(0.030, record("late"));
    scheduler.CallDelayed(0.020, record("tie-1"));
    scheduler.CallDelayed(0.025, record("middle"));
    scheduler.CallDelayed(0.020, record("tie-2"));
    // Frame 1 reaches 0.0167 s, short of the earliest delay of 0.020. Frame 2 reaches 0.0333 s,
    // past the latest of 0.030, so all four calls come due in one step and only their order is
    // left to check.
    t.Frames(1);
    EXPECT_TRUE(trace.empty());
    t.Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"tie-1", "tie-2", "middle", "late"}));
}

TEST(Scheduler, SlowUpdateStepsSevenTimesASecondByDefault) {
    testing_support::TestWorld t;
    Frames steps;
    t.world.GetScheduler().Run(RecordSteps(t.world, steps), Segment::SlowUpdate);
    ASSERT_EQ(steps, Frames{1}) << "the first step runs inside Run";
    steps.clear();
    t.Frames(60);
    // Due at k/7 s; the first 1/60 s frame at or after each.
    EXPECT_EQ(steps, (Frames{9, 18, 26, 35, 43, 52, 60}));
}

TEST(Scheduler, SlowUpdateRateCanBeChanged) {
    struct RateCase {
        double stepsPerSecond;
        int stepsInTwoSeconds;
    };
    // At 20 steps a second a step falls every 3 frames, so 120 frames hold 40. A rate of 0.25 is
    // raised to 1, which gives 2 steps in two seconds instead of none.
    for (const RateCase& c : {RateCase{2.0, 4}, RateCase{20.0, 40}, RateCase{0.25, 2}}) {
        SCOPED_TRACE(testing::Message() << "rate " << c.stepsPerSecond);
        testing_support::TestWorld t;
        t.world.SetSlowUpdateRate(c.stepsPerSecond);
        int steps = 0;
        t.world.GetScheduler().Run(CountSteps(steps), Segment::SlowUpdate);
        t.Frames(120);
        // The step taken inside Run does not depend on the rate, so it is subtracted.
        EXPECT_EQ(steps - 1, c.stepsInTwoSeconds) << "below 1 step a second counts as 1";
    }
}

TEST(Scheduler, WaitInTheSlowUpdateSegmentResumesAtTheFirstSlowStepAtOrAfterDue) {
    testing_support::TestWorld t;
    Frames resumedAt;
    t.world.GetScheduler().Run(WaitThenRecord(t.world, 0.5, resumedAt), Segment::SlowUpdate);
    t.Frames(60);
    // The same wait in the per-frame segment would resume in frame 30; here it is held until the
    // next slow step.
    EXPECT_EQ(resumedAt, Frames{35}) << "slow steps fall in frames 26 (t=0.43) and 35 (t=0.58)";
}

TEST(Scheduler, WorkScheduledDuringAStepRunsAtALaterStep) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    Frames ranAt;
    // The inner call is added while due calls are being run. It must wait for the next step even
    // with no delay, or a call that keeps rescheduling itself would trap the frame.
    scheduler.CallDelayed(0.0, [&] {
        ranAt.push_back(CurrentFrame(t.world));
        scheduler.CallDelayed(0.0, [&] { ranAt.push_back(CurrentFrame(t.world)); });
    });
    int zeroWaits = 0;
    scheduler.Run(CountZeroWaits(zeroWaits));
    Frames nextSteps;
    // Started during a step, its NextStep waits for the following one.
    scheduler.CallDelayed(0.0, [&] { scheduler.Run(RecordSteps(t.world, nextSteps)); });

    t.Frames(1);
    EXPECT_EQ(ranAt, Frames{1});
    // One step inside Run and one in frame 1; the two frames that follow bring it to 4.
    EXPECT_EQ(zeroWaits, 2);
    // The routine is started in the middle of frame 1 and takes its first step there, inside Run.
    // A second entry for frame 1 would mean that its NextStep resumed too early.
    EXPECT_EQ(nextSteps, Frames{1});
    t.Frames(2);
    EXPECT_EQ(ranAt, (Frames{1, 2}));
    EXPECT_EQ(zeroWaits, 4);
    EXPECT_EQ(nextSteps, (Frames{1, 2, 3}));
}

TEST(Scheduler, KillStopsATaskAndIgnoresEmptyOrFinishedHandles) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    int counted = 0;
    const TaskHandle counter = scheduler.Run(CountSteps(counted));
    bool delayedRan = false;
    const TaskHandle delayed = scheduler.CallDelayed(0.1, [&] { delayedRan = true; });
    t.Frames(1);

    scheduler.Kill(counter);
    scheduler.Kill(delayed);
    EXPECT_FALSE(scheduler.IsRunning(counter));
    EXPECT_FALSE(scheduler.IsRunning(delayed));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
    // The killed call was due at 0.1 s, which is frame 6. Running on to frame 11 shows that it was
    // really dropped and not merely still waiting.
    t.Frames(10);
    // One step inside Run and one in the frame before the kill.
    EXPECT_EQ(counted, 2);
    EXPECT_FALSE(delayedRan);

    // Killing again, or with an empty handle, leaves a newer task in the reused slot alone.
    int other = 0;
    const TaskHandle reused = scheduler.Run(CountSteps(other));
    // Either of the two freed slots may be taken, so both old handles are killed again below. One
    // of them is certain to share its index with the new task.
    ASSERT_TRUE(reused.index == counter.index || reused.index == delayed.index)
        << "the test needs a freed slot to be reused";
    scheduler.Kill(counter);
    scheduler.Kill(delayed);
    scheduler.Kill(TaskHandle{});
    t.Frames(1);
    EXPECT_EQ(other, 2);
    EXPECT_TRUE(scheduler.IsRunning(reused));
}

TEST(Scheduler, TaskCanKillItself) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    int steps = 0;
    TaskHandle self;
    self = scheduler.Run(KillSelfAfterOneStep(scheduler, self, steps));
    int calls = 0;
    TaskHandle delayedSelf;
    delayedSelf = scheduler.CallDelayed(0.0, [&] {
        ++calls;
        // The call kills the very task it runs in, and the next line still reads its captures, so
        // the stored function has to survive until it returns.
        scheduler.Kill(delayedSelf);
        EXPECT_FALSE(scheduler.IsRunning(delayedSelf));
    });

    t.Frames(5);
    // The first step runs inside Run and the second in frame 1, where the routine kills itself.
    // The wait after the kill is never resumed.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.IsRunning(self));
    EXPECT_EQ(scheduler.ActiveCount(), 0u);
    EXPECT_TRUE(t.Errors().empty());
}

TEST(Scheduler, TaskBoundToASceneObjectIsDroppedOnceTheObjectIsDestroyed) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    engine::SceneObject& owner = t.world.CreateSceneObject("owner");
    // One reference binds both the routine and the delayed call to the object. The unbound routine
    // below is the control that must keep running.
    const engine::RefBase bound(&owner);
    int steps = 0;
    const TaskHandle routine = scheduler.Run(CountSteps(steps), Segment::PerFrame, bound);
    bool delayedRan = false;
    scheduler.CallDelayed(
        0.5, [&] { delayedRan = true; }, bound);
    int unboundSteps = 0;
    scheduler.Run(CountSteps(unboundSteps));
    t.Frames(1);
    EXPECT_EQ(steps, 2);

    t.world.DestroyImmediate(owner);
    // These frames carry the clock past the 0.5 s due time, so the bound call would have run if it
    // had been kept.
    t.Frames(60);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(delayedRan);
    EXPECT_FALSE(scheduler.IsRunning(routine));
    EXPECT_EQ(scheduler.ActiveCount(), 1u) << "only the unbound routine is left";
    // One step inside Run, one frame before the destroy and 60 after it.
    EXPECT_EQ(unboundSteps, 62);
    EXPECT_TRUE(t.Errors().empty()) << "dropping a bound task is not an error";
}

TEST(Scheduler, ThrowingTaskIsLoggedAndEndsOnlyItself) {
    testing_support::TestWorld t;
    engine::Scheduler& scheduler = t.world.GetScheduler();
    int thrower = 0;
    const TaskHandle failing = scheduler.Run(ThrowAfterOneStep(thrower));
    // The exception does not escape Run, which still returns a handle, though one that already
    // reads as finished.
    const TaskHandle failingAtOnce = scheduler.Run(ThrowAtOnce());
    EXPECT_FALSE(scheduler.IsRunning(failingAtOnce));
    int survivor = 0;
    scheduler.Run(CountSteps(survivor));
    bool laterCallRan = false;
    scheduler.CallDelayed(0.0, [] { throw std::runtime_error("call broke"); });
    // Due at the same time as the throwing call and scheduled after it, so it runs only if the
    // step carries on past the failure.
    scheduler.CallDelayed(0.0, [&] { laterCallRan = true; });

    t.Frames(3);
    EXPECT_EQ(thrower, 2);
    EXPECT_FALSE(scheduler.IsRunning(failing));
    EXPECT_EQ(survivor, 4);
    EXPECT_TRUE(laterCallRan);
    EXPECT_EQ(scheduler.ActiveCount(), 1u);

    const auto errors = t.Errors();
    ASSERT_EQ(errors.size(), 3u);
    // This failure happens inside Run, before any frame, so it is logged first although its
    // routine was started second.
    EXPECT_NE(errors[0].find("broke at once"), std::string::npos) << errors[0];
    // Frame 1 resumes the routine (its NextStep) before the due delayed calls.
    EXPECT_NE(errors[1].find("routine broke"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("call broke"), std::string::npos) << errors[2];
}

TEST(Scheduler, TimeScaleStretchesWaits) {
    struct ScaleCase {
        float scale;
        uint64_t frame;  // of a 1 s wait
    };
    // Each frame adds scale / 60 s of scaled time, so a 1 s wait takes 60 / scale frames: 30 at
    // double speed, 120 at half speed.
    for (const ScaleCase& c : {ScaleCase{2.0f, 30}, ScaleCase{0.5f, 120}, ScaleCase{1.0f, 60}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        testing_support::TestWorld t;
        t.world.GetClock().SetTimeScale(c.scale);
        Frames resumedAt;
        Frames calledAt;
        t.world.GetScheduler().Run(WaitThenRecord(t.world, 1.0, resumedAt));
        t.world.GetScheduler().CallDelayed(1.0, [&] { calledAt.push_back(CurrentFrame(t.world)); });
        // Enough for the slowest case, which needs 120 frames.
        t.Frames(150);
        EXPECT_EQ(resumedAt, Frames{c.frame});
        EXPECT_EQ(calledAt, Frames{c.frame});
    }
}

TEST(Scheduler, ZeroTimeScaleHoldsWaitsUntilTimeMovesAgain) {
    testing_support::TestWorld t;
    Frames resumedAt;
    t.world.GetScheduler().Run(WaitThenRecord(t.world, 0.5, resumedAt));
    t.Frames(10);
    t.world.GetClock().SetTimeScale(0.0f);
    t.Frames(600);
    EXPECT_TRUE(resumedAt.empty());
    t.world.GetClock().SetTimeScale(1.0f);
    t.Frames(30);
    // The first 10 frames use up 10/60 s of the wait. The 600 frames at zero scale raise the frame
    // count but add no time, and 20 more complete the half second: 10 + 600 + 20 = 630.
    EXPECT_EQ(resumedAt, Frames{630});
}

}  // namespace
