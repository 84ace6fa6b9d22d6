/*
 * Runs the start-up sequencer from its trigger to the all-handled event and compares the exact log
 * it writes. A pass initialises the listed systems whose dependencies are ready; further passes
 * follow at slow-update steps until no entry is left and the systems have reported ready. The
 * sequencer's own lines are logged at once, while the systems' begin and end lines are posted to
 * the dispatcher and appear in its next update, so tests read the log both before and after
 * stepping frames. Systems and entries must be set up before Trigger is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Events/LifecycleEvents.h"
#include "core/Events/SimpleEvent.h"
#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "core/Systems/SystemsHandler.h"
#include "core/Systems/SystemsHandlingSequence.h"
#include "core/Systems/TrelkSystem.h"
#include "core/Utility/Dispatcher.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Core::TrelkSystem;
using Trelk::Systems::Core::Events::LifecycleEvents;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::Handler::SystemData;
using Trelk::Systems::Core::Handler::SystemsHandler;
using Trelk::Systems::Core::Handler::SystemsHandlingSequence;
using Trelk::Systems::Utility::Dispatcher;
using Lines = std::vector<std::string>;

// A system whose readiness the test decides: it reports inside Initialize, later (when the
// test calls ReportReady), or it fails inside Initialize.
class TestSystem : public TrelkSystem {
public:
    enum class Ready { InInitialize, Later, Throws };
    Ready ready = Ready::InInitialize;
    int initializeCalls = 0;

    void Initialize() override {
        // The base call comes first because it posts the begin line: that line then precedes the
        // end line brought by the report below, and is written even when this method goes on to
        // throw.
        TrelkSystem::Initialize();
        ++initializeCalls;
        if (ready == Ready::Throws) throw std::runtime_error("system could not start");
        // Invoking onSystemInitialized is how a system reports ready. The base class listens to
        // it, marks the system initialised and posts the end line.
        if (ready == Ready::InInitialize) ActionExtensions::SafeInvoke(onSystemInitialized);
    }
    void ReportReady() { ActionExtensions::SafeInvoke(onSystemInitialized); }
};

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

// Writes to the same log as the sequencer, so the place of its line shows that the all-handled
// line is written before the event is raised.
struct LogsWhenRaised {
    void Raised() { LogHelper::Log("all-handled raised", "", 0); }
};

const std::string kAllHandled = ": <color=#FFFF00>ALL systems handled!</color>";
const std::string kRerun = ": Rerun loop because systems uninitialized";

// These builders repeat the expected text to the character. Here a space stands before the closing
// tag; in End there is none.
std::string Begin(const std::string& name) {
    return ": <color=#0000FF> " + name + " </color> Initialization BEGIN!";
}
std::string End(const std::string& name) {
    return ": <color=#00FF00> " + name + "</color> Initialization END!";
}
// A single log entry with a line break inside. Pass(1, {"A"}) ends in "Left to handle: (1)=[A]"
// and Pass(3, {}) in "(0)=[]", each followed by the closing tag.
std::string Pass(int handled, const Lines& left) {
    std::string names;
    for (const std::string& name : left) names += (names.empty() ? "" : ", ") + name;
    return ": <color=#00FF00>Trelk.Systems.Core.Handler.SystemsHandler: " +
           std::to_string(handled) + " systems.</color>\n<color=#FF0000>Left to handle: (" +
           std::to_string(left.size()) + ")=[" + names + "]</color>";
}
// Names the dependency that held an entry back. It is logged during the pass, so it comes before
// the pass line.
std::string NotReady(const std::string& dependency) {
    return ": System not initialized: " + dependency;
}
// Follows the rerun line and names a system that the sequencer is still waiting for.
std::string NotInitialized(const std::string& name) {
    return ": " + name + " - is NOT Initialized";
}
// The name follows "Dependency" without a space, and the text is compared that way.
std::string Dependency(const std::string& name, bool initialized) {
    return ":  Dependency" + name + " - " + (initialized ? "True" : "False");
}

// A scene with a dispatcher and a sequencer wired to a trigger and an all-handled event, as
// the game sets them up.
class StartupTest : public testing::Test {
protected:
    // Only fields are set here. The sequencer subscribes to its trigger when the assets are
    // loaded, so a test can still change these fields before it calls Trigger.
    StartupTest() {
        handler._sequence = &sequence;
        handler._whenToHandle = &trigger;
        handler._onAllSystemsHandled = &allHandled;
        allHandled.AddListener<&Counter::Hit>(&allHandledRaises);
    }

    // An empty pair of braces gives the enumerator with value zero, InInitialize, so a system is
    // ready at once unless the test says otherwise.
    TestSystem& System(const std::string& name, TestSystem::Ready ready = {}) {
        TestSystem& system = t.world.CreateAsset<TestSystem>(name);
        system.ready = ready;
        return system;
    }
    void Entry(TestSystem& system, std::vector<TestSystem*> dependencies = {}) {
        SystemData entry;
        entry.system = &system;
        for (TestSystem* d : dependencies) entry.dependentSystems.emplace_back(d);
        // The order of the Entry calls is the list order, which decides what a pass reaches first.
        // The list holds a copy, so later changes go through systemsToHandle.
        sequence.systemsToHandle.push_back(entry);
    }
    // Loads the assets, which wires the sequencer to its trigger, and fires the trigger.
    void Trigger() {
        // Loading has to come first, since a sequencer that is not loaded ignores its trigger.
        // Tests that want a second run invoke the trigger directly.
        t.world.LoadAssets();
        trigger.Invoke();
    }

    // The log lines written since the last call.
    Lines NewLines() {
        Lines all = t.Lines();
        Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(consumed), all.end());
        consumed = all.size();
        return fresh;
    }
    // Steps frames until something is logged (at most two seconds' worth); returns the lines.
    Lines NextLines() {
        // 120 frames of 1/60 s make the two seconds. Lines already waiting unread are returned
        // without stepping, and when the limit is reached the result is empty, so the comparison
        // fails instead of the loop running on.
        for (int frame = 0; frame < 120 && t.Lines().size() == consumed; ++frame) t.Frames(1);
        return NewLines();
    }

    testing_support::TestWorld t;
    engine::SceneObject& dispatcherObject = t.world.CreateSceneObject("Dispatcher");
    Dispatcher& dispatcher = dispatcherObject.AddComponent<Dispatcher>();
    SimpleEvent& trigger = t.world.CreateAsset<SimpleEvent>("Trigger");
    SimpleEvent& allHandled = t.world.CreateAsset<SimpleEvent>("AllHandled");
    SystemsHandlingSequence& sequence = t.world.CreateAsset<SystemsHandlingSequence>("Sequence");
    SystemsHandler& handler = t.world.CreateAsset<SystemsHandler>("Handler");
    Counter allHandledRaises;
    std::size_t consumed = 0;
};

TEST_F(StartupTest, IndependentSystemsAreHandledInOnePassInListOrder) {
    TestSystem& a = System("A");
    TestSystem& b = System("B");
    TestSystem& c = System("C");
    Entry(a);
    Entry(b);
    Entry(c);
    LogsWhenRaised logger;
    allHandled.AddListener<&LogsWhenRaised::Raised>(&logger);

    Trigger();
    // With no dependencies, and with readiness reported inside Initialize, the whole run ends
    // within the trigger call, before a frame is stepped.
    EXPECT_EQ(NewLines(), (Lines{Pass(3, {}), kAllHandled, ": all-handled raised"}));
    EXPECT_EQ(allHandledRaises.count, 1);
    // Begin and end lines go through the dispatcher and appear during its next update.
    t.Frames(1);
    EXPECT_EQ(NewLines(),
              (Lines{Begin("A"), End("A"), Begin("B"), End("B"), Begin("C"), End("C")}));

    // A second covers several slow-update steps, so a pass still going after completion would show
    // up here.
    t.Seconds(1);
    EXPECT_EQ(NewLines(), Lines{});
    EXPECT_EQ(allHandledRaises.count, 1);
    for (TestSystem* s : {&a, &b, &c}) {
        EXPECT_TRUE(s->IsInitialized());
        EXPECT_EQ(s->initializeCalls, 1);
    }
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(StartupTest, SystemBeforeItsDependencyWaitsForTheNextPass) {
    TestSystem& a = System("A");
    TestSystem& b = System("B");
    Entry(a, {&b});
    Entry(b);

    Trigger();
    // A comes first and finds B not ready, so this pass handles B alone. The report after the pass
    // reads readiness again, and by then B is initialised, hence True.
    EXPECT_EQ(NewLines(), (Lines{NotReady("B"), Pass(1, {"A"}), kRerun, NotInitialized("A"),
                                 Dependency("B", true)}));
    t.Frames(1);
    EXPECT_EQ(NewLines(), (Lines{Begin("B"), End("B")}));

    // The next pass comes 0.1 s later at the following slow-update step; with seven steps a
    // second that is the step at 1/7 s, in the ninth frame of 1/60 s.
    t.Frames(7);
    EXPECT_EQ(NewLines(), Lines{});
    EXPECT_FALSE(a.IsInitialized());
    EXPECT_EQ(allHandledRaises.count, 0);
    t.Frames(1);
    // The handled count runs on across passes: B from the first and A from this one make 2.
    EXPECT_EQ(NewLines(), (Lines{Pass(2, {}), kAllHandled}));
    EXPECT_EQ(allHandledRaises.count, 1);
    t.Frames(1);
    EXPECT_EQ(NewLines(), (Lines{Begin("A"), End("A")}));

    t.Seconds(1);
    EXPECT_EQ(NewLines(), Lines{});
    EXPECT_EQ(a.initializeCalls, 1);
    EXPECT_EQ(b.initializeCalls, 1);
}

TEST_F(StartupTest, DependencyEarlierInTheListIsReadyInTheSamePass) {
    TestSystem& a = System("A");
    TestSystem& b = System("B");
    Entry(b);
    Entry(a, {&b});

    Trigger();
    // Dependencies are checked entry by entry during the pass, not once before it, so B is ready
    // by the time A is reached.
    EXPECT_EQ(NewLines(), (Lines{Pass(2, {}), kAllHandled}));
    t.Frames(1);
    EXPECT_EQ(NewLines(), (Lines{Begin("B"), End("B"), Begin("A"), End("A")}));
    EXPECT_EQ(allHandledRaises.count, 1);
}

TEST_F(StartupTest, SystemReadyOnlyLaterKeepsThePassesGoing) {
    TestSystem& a = System("A");
    TestSystem& late = System("Late", TestSystem::Ready::Later);
    Entry(a);
    Entry(late);

    Trigger();
    // Handled means that Initialize was called, not that the system is ready: Late counts towards
    // the 2 and still keeps the run open.
    EXPECT_EQ(NewLines(), (Lines{Pass(2, {}), kRerun, NotInitialized("Late")}));
    EXPECT_EQ(NextLines(), (Lines{Begin("A"), End("A"), Begin("Late")}));
    // Nothing is left to handle, so the passes write no pass line, only what is missing.
    EXPECT_EQ(NextLines(), (Lines{kRerun, NotInitialized("Late")}));
    EXPECT_EQ(NextLines(), (Lines{kRerun, NotInitialized("Late")}));
    EXPECT_EQ(allHandledRaises.count, 0);

    // The report only posts the end line; the sequencer notices it at its next pass. The two lines
    // therefore come in different frames and need two NextLines calls.
    late.ReportReady();
    EXPECT_EQ(NextLines(), Lines{End("Late")});
    EXPECT_EQ(NextLines(), Lines{kAllHandled});
    EXPECT_EQ(allHandledRaises.count, 1);
    EXPECT_EQ(late.initializeCalls, 1);

    t.Seconds(1);
    EXPECT_EQ(NewLines(), Lines{});
}

TEST_F(StartupTest, EmptyListIsHandledAtOnce) {
    Trigger();
    // There is no pass line, because nothing was left to handle when the pass began.
    EXPECT_EQ(NewLines(), Lines{kAllHandled});
    EXPECT_EQ(allHandledRaises.count, 1);
    t.Seconds(1);
    EXPECT_EQ(NewLines(), Lines{});
}

TEST_F(StartupTest, SystemInTwoEntriesIsInitialisedOncePerEntry) {
    TestSystem& twice = System("Twice");
    Entry(twice);
    Entry(twice);

    Trigger();
    // The count is of entries, not of distinct systems, so one system listed twice gives 2.
    EXPECT_EQ(NewLines(), (Lines{Pass(2, {}), kAllHandled}));
    t.Frames(1);
    EXPECT_EQ(NewLines(), (Lines{Begin("Twice"), End("Twice"), Begin("Twice"), End("Twice")}));
    EXPECT_EQ(twice.initializeCalls, 2);
}

TEST_F(StartupTest, SecondTriggerResetsEverySystemAndRunsAgain) {
    TestSystem& a = System("A");
    TestSystem& late = System("Late", TestSystem::Ready::Later);
    Entry(a);
    Entry(late);
    Trigger();
    late.ReportReady();
    t.Seconds(1);
    ASSERT_EQ(allHandledRaises.count, 1);
    // Drops the first run's lines, so the second run is compared on its own.
    NewLines();

    trigger.Invoke();
    // Late was reset: it is initialised again and not ready until it reports again.
    EXPECT_EQ(NewLines(), (Lines{Pass(2, {}), kRerun, NotInitialized("Late")}));
    EXPECT_EQ(a.initializeCalls, 2);
    EXPECT_EQ(late.initializeCalls, 2);
    EXPECT_FALSE(late.IsInitialized());

    late.ReportReady();
    t.Seconds(1);
    // The dispatcher had not run since the second trigger, so the posted begin and end lines all
    // come before the pass that finds everything ready.
    EXPECT_EQ(NewLines(), (Lines{Begin("A"), End("A"), Begin("Late"), End("Late"), kAllHandled}));
    EXPECT_EQ(allHandledRaises.count, 2);
}

TEST_F(StartupTest, TriggerDuringAWaitLeavesBothRunsToFinish) {
    TestSystem& late = System("Late", TestSystem::Ready::Later);
    Entry(late);
    Trigger();
    // Fired while the first run still waits for Late. It starts a run of its own beside the first
    // one, which gives two full sets of lines.
    trigger.Invoke();
    EXPECT_EQ(NewLines(), (Lines{Pass(1, {}), kRerun, NotInitialized("Late"), Pass(1, {}), kRerun,
                                 NotInitialized("Late")}));
    EXPECT_EQ(late.initializeCalls, 2);
    EXPECT_EQ(NextLines(), (Lines{Begin("Late"), Begin("Late")}));
    EXPECT_EQ(NextLines(), (Lines{kRerun, NotInitialized("Late"), kRerun, NotInitialized("Late")}));

    late.ReportReady();
    EXPECT_EQ(NextLines(), Lines{End("Late")});
    // Both runs wait for the same system: one report brings one end line but completes both, so
    // the all-handled line and the raise come twice.
    EXPECT_EQ(NextLines(), (Lines{kAllHandled, kAllHandled}));
    EXPECT_EQ(allHandledRaises.count, 2);
    EXPECT_EQ(late.initializeCalls, 2);
}

TEST_F(StartupTest, SystemThatFailsInInitializeEndsThatPass) {
    TestSystem& failing = System("Failing", TestSystem::Ready::Throws);
    TestSystem& after = System("After");
    Entry(failing);
    Entry(after);

    // The exception does not reach whoever raised the trigger; it is logged as an error, and the
    // run ends with it.
    EXPECT_NO_THROW(Trigger());
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("system could not start"), std::string::npos) << t.Errors()[0];
    // Empty because the begin line is still waiting in the dispatcher and the pass did not get as
    // far as its own line.
    EXPECT_TRUE(t.Infos().empty());

    // No later pass: only the begin line posted before the failure is written.
    t.Seconds(2);
    EXPECT_EQ(t.Infos(), Lines{Begin("Failing")});
    EXPECT_EQ(after.initializeCalls, 0);
    EXPECT_EQ(allHandledRaises.count, 0);
}

TEST_F(StartupTest, StartsFromTheLifecycleAwakeEvent) {
    TestSystem& a = System("A");
    Entry(a);
    // Loaded before the lifecycle object is activated, because that activation fires the trigger.
    t.world.LoadAssets();
    SimpleEvent& start = t.world.CreateAsset<SimpleEvent>("Start");
    auto& object = t.world.CreateSceneObject("Lifecycle");
    object.SetActive(false);
    auto& lifecycle = object.AddComponent<LifecycleEvents>();
    // The awake event is the sequencer's trigger, so waking this component is all it takes to
    // start the run.
    lifecycle._awakeEvent = &trigger;
    lifecycle._startEvent = &start;
    object.SetActive(true);

    // The run completes inside the awake raise, so its lines come before the component's own.
    EXPECT_EQ(NewLines(), (Lines{Pass(1, {}), kAllHandled, ": Awake event invoked"}));
    t.Frames(1);
    // Start calls come before the updates, so the dispatcher writes after the start line.
    EXPECT_EQ(NewLines(), (Lines{": Start event invoked", Begin("A"), End("A")}));
    EXPECT_EQ(allHandledRaises.count, 1);
}

TEST_F(StartupTest, SystemReloadedReportsThroughOneSubscription) {
    TestSystem& late = System("Late", TestSystem::Ready::Later);
    t.world.LoadAssets();
    t.world.UnloadAsset(late);
    // Unloading ended the system's subscription to its own report, so this call changes nothing.
    late.ReportReady();
    EXPECT_FALSE(late.IsInitialized());

    t.world.LoadAsset(late);
    late.ReportReady();
    late.ReportReady();
    EXPECT_TRUE(late.IsInitialized());
    // One end line per report, not per subscription made.
    t.Frames(1);
    // Two reports through one subscription give two lines; one left over from the first load would
    // have made it four.
    EXPECT_EQ(NewLines(), (Lines{End("Late"), End("Late")}));
}

TEST_F(StartupTest, UnloadedSequencerIgnoresItsTrigger) {
    t.world.LoadAssets();
    t.world.UnloadAsset(handler);
    trigger.Invoke();
    EXPECT_EQ(allHandledRaises.count, 0);

    t.world.LoadAsset(handler);
    trigger.Invoke();
    // A single line shows that reloading left the sequencer subscribed to the trigger once, not
    // twice.
    EXPECT_EQ(NewLines(), Lines{kAllHandled});
    EXPECT_EQ(allHandledRaises.count, 1);
}

// ----- set-up errors: logged, and start-up goes on -----

TEST_F(StartupTest, WithoutADispatcherSystemsStillStart) {
    t.world.DestroyImmediate(dispatcherObject);
    TestSystem& a = System("A");
    Entry(a);

    Trigger();
    // One error for the whole run, and it does not keep the system from starting.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Dispatcher"), std::string::npos) << t.Errors()[0];
    EXPECT_EQ(t.Infos(), (Lines{Pass(1, {}), kAllHandled}));
    EXPECT_TRUE(a.IsInitialized());
    EXPECT_EQ(allHandledRaises.count, 1);
    t.Seconds(1);
    // The error, the pass line and the all-handled line; the further second adds nothing.
    EXPECT_EQ(t.Lines().size(), 3u);
}

TEST_F(StartupTest, WithoutASequenceTheTriggerOnlyLogsAnError) {
    handler._sequence = nullptr;
    Counter laterListener;
    trigger.AddListener<&Counter::Hit>(&laterListener);

    Trigger();
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_TRUE(t.Infos().empty());
    // A listener added to the same trigger is still called, so the missing sequence does not cut
    // the raise short.
    EXPECT_EQ(laterListener.count, 1);
    t.Seconds(1);
    EXPECT_EQ(t.Lines().size(), 1u);
    EXPECT_EQ(allHandledRaises.count, 0);
}

TEST_F(StartupTest, WithoutATriggerHandleCanStillBeCalled) {
    handler._whenToHandle = nullptr;
    TestSystem& a = System("A");
    Entry(a);

    t.world.LoadAssets();
    // The missing trigger is reported by loading, before anything is raised.
    ASSERT_EQ(t.Errors().size(), 1u);
    // Without the field set there was no subscription, so raising this event starts nothing.
    trigger.Invoke();
    EXPECT_EQ(a.initializeCalls, 0);

    handler.Handle();
    EXPECT_EQ(t.Infos(), (Lines{Pass(1, {}), kAllHandled}));
    EXPECT_EQ(allHandledRaises.count, 1);
}

TEST_F(StartupTest, UnsetEntriesAndDependenciesAreReportedAndPassedOver) {
    TestSystem& a = System("A");
    sequence.systemsToHandle.push_back(SystemData{});
    Entry(a);
    // Goes into A's entry, which is the last in the list; the entry without a system stays in
    // front of it.
    sequence.systemsToHandle.back().dependentSystems.emplace_back(nullptr);

    Trigger();
    // One error for the entry without a system and one for the unset dependency. Neither holds up
    // the run: A is initialised, and the pass counts 1 because the empty entry is left out.
    EXPECT_EQ(t.Errors().size(), 2u);
    EXPECT_EQ(t.Infos(), (Lines{Pass(1, {}), kAllHandled}));
    EXPECT_EQ(allHandledRaises.count, 1);
}

}  // namespace
