/*
 * Tests the one-per-scene component pattern and two components that follow it: a dispatcher, which
 * queues calls from any thread and runs them on the main thread during an update, and a lifecycle
 * component, which turns engine notifications into event raises and log lines. A second live
 * instance is warned about at once but destroyed only when the frame ends, so tests look both
 * before and after stepping a frame. The lifecycle listeners write to the same log as the
 * component, which lets one comparison check the order of raises and lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Events/LifecycleEvents.h"
#include "core/Events/SimpleEvent.h"
#include "core/Events/TypedEvents.h"
#include "core/Logging/LogHelper.h"
#include "core/Utility/Dispatcher.h"
#include "core/Utility/Singleton.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Core::Events::BoolEvent;
using Trelk::Systems::Core::Events::LifecycleEvents;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Utility::Dispatcher;
using Trelk::Systems::Utility::Singleton;
using Lines = std::vector<std::string>;

// The Singleton and LifecycleEvents tests both compare against this text, as both kinds of
// duplicate give the same warning.
const std::string kDuplicateWarning = ": Destroying this instance because I found another.";

// Adds nothing of its own, so the tests on it see the base's behaviour alone.
class Solo final : public Singleton<Solo> {};

// ----- Singleton -----

TEST(Singleton, SecondInstanceWarnsAndGoesAtTheEndOfTheFrame) {
    testing_support::TestWorld t;
    Solo& first = t.world.CreateSceneObject("First").AddComponent<Solo>();
    // A Ref reads as empty once its object is destroyed, so it can still be asked after the frame
    // in which the duplicate goes.
    engine::Ref<engine::SceneObject> secondObject(&t.world.CreateSceneObject("Second"));
    secondObject->AddComponent<Solo>();

    // The warning comes while the component is being added, before a frame has run.
    EXPECT_EQ(t.Warnings(), Lines{kDuplicateWarning});
    EXPECT_EQ(Solo::Instance(), &first);
    // Destruction is deferred: the duplicate is still there until the frame ends.
    ASSERT_TRUE(secondObject);
    EXPECT_TRUE(secondObject->IsBeingDestroyed());

    t.Frames(1);
    EXPECT_FALSE(secondObject);
    // The duplicate's destruction cleared the registration; the survivor is found again.
    EXPECT_EQ(Solo::Instance(), &first);
    // Compares all lines, not just warnings: removing the duplicate and finding the survivor again
    // wrote nothing more.
    EXPECT_EQ(t.Lines(), Lines{kDuplicateWarning});
}

TEST(Singleton, InstanceAfterTheRegisteredOneIsDestroyed) {
    testing_support::TestWorld t;
    auto& firstObject = t.world.CreateSceneObject("First");
    firstObject.AddComponent<Solo>();
    auto& otherObject = t.world.CreateSceneObject("Other");
    // Inactive before the component is added, so that one does not wake and gives no duplicate
    // warning while First is alive.
    otherObject.SetActive(false);
    Solo& other = otherObject.AddComponent<Solo>();

    t.world.DestroyImmediate(firstObject);
    // The only other one is inactive, so the scene holds no live instance.
    EXPECT_EQ(Solo::Instance(), nullptr);
    // The lookup that found nothing must not have created an instance: Other is still the only
    // root object.
    EXPECT_EQ(t.world.RootObjects().size(), 1u);

    // Activation wakes the component. First is gone by now, so it becomes the instance without a
    // warning.
    otherObject.SetActive(true);
    EXPECT_EQ(Solo::Instance(), &other);
    EXPECT_TRUE(t.Warnings().empty());
}

TEST(Singleton, KeepAcrossScenesSurvivesASceneUnload) {
    testing_support::TestWorld t;
    auto& kept = t.world.CreateSceneObject("Kept");
    kept.SetActive(false);
    // Set while the object is inactive, so the flag is already true when the component first
    // wakes.
    kept.AddComponent<Solo>().keepAcrossScenes = true;
    kept.SetActive(true);
    engine::Ref<engine::SceneObject> plain(&t.world.CreateSceneObject("Plain"));

    t.world.UnloadScene();
    // Plain is the control: it shows that the unload does destroy ordinary objects.
    EXPECT_FALSE(plain);
    ASSERT_EQ(t.world.RootObjects(), std::vector<engine::SceneObject*>{&kept});
    EXPECT_EQ(Solo::Instance(), kept.GetComponent<Solo>());
}

// ----- Dispatcher -----

class DispatcherTest : public testing::Test {
protected:
    // Dereferences without a check, so call it only while a dispatcher is registered. The
    // fixture's own one is, until a test destroys it.
    Dispatcher& Live() { return *Dispatcher::Instance(); }

    testing_support::TestWorld t;
    engine::SceneObject& object = t.world.CreateSceneObject("Dispatcher");
    Dispatcher& dispatcher = object.AddComponent<Dispatcher>();
    Lines ran;
};

TEST_F(DispatcherTest, PostsRunInOrderDuringTheNextUpdate) {
    Live().RunOnMain([this] {
        ran.push_back("A");
        // Posted while the drain runs: still runs in this drain, after B.
        Live().RunOnMain([this] { ran.push_back("C"); });
    });
    Live().RunOnMain([this] { ran.push_back("B"); });
    EXPECT_TRUE(ran.empty());

    t.Frames(1);
    EXPECT_EQ(ran, (Lines{"A", "B", "C"}));
    // Further frames show that a call runs once and is then gone from the queue.
    t.Frames(3);
    EXPECT_EQ(ran, (Lines{"A", "B", "C"}));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    // Draining leaves no entry behind in the scheduler.
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);
    EXPECT_TRUE(t.Lines().empty());
}

TEST_F(DispatcherTest, FailingPostIsReportedAndTheDrainGoesOn) {
    Live().RunOnMain([this] {
        ran.push_back("fails");
        throw std::runtime_error("posted call failed");
    });
    Live().RunOnMain([this] { ran.push_back("next"); });

    t.Frames(1);
    EXPECT_EQ(ran, (Lines{"fails", "next"}));
    ASSERT_EQ(t.Errors().size(), 1u);
    // Looks for the exception's message inside the line, which leaves the report free to put its
    // own words around it.
    EXPECT_NE(t.Errors()[0].find("posted call failed"), std::string::npos) << t.Errors()[0];
}

TEST_F(DispatcherTest, PostsGoToTheLiveDispatcher) {
    Dispatcher& duplicate = t.world.CreateSceneObject("Duplicate").AddComponent<Dispatcher>();
    // The duplicate passes the call on to the registered dispatcher. It goes at the end of the
    // frame itself, and a queue of its own would go with it.
    duplicate.RunOnMain([this] { ran.push_back("posted"); });
    EXPECT_EQ(dispatcher.PendingCount(), 1u);
    EXPECT_EQ(duplicate.PendingCount(), 0u);

    t.Frames(1);
    EXPECT_EQ(ran, Lines{"posted"});
}

TEST_F(DispatcherTest, PostsOfADestroyedDispatcherNeverRun) {
    Live().RunOnMain([this] { ran.push_back("lost"); });
    // Destroyed at once, before an update could drain the queue, so the waiting call is dropped
    // with it.
    t.world.DestroyImmediate(object);
    t.Frames(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(DispatcherTest, PostFromAnotherThreadRunsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // The outer lambda runs on the worker and only posts; the inner one stores the id of whichever
    // thread runs it. It holds ranOn by reference, which is still in scope when the frame below
    // runs it.
    std::thread worker([&] { Live().RunOnMain([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the post is complete before the count is read.
    worker.join();
    EXPECT_EQ(dispatcher.PendingCount(), 1u);

    t.Frames(1);
    EXPECT_EQ(ranOn, mainThread);
}

// ----- LifecycleEvents -----

// Logs what it hears, so the log shows whether a raise came before the component's own line.
struct Heard {
    void Awake() { LogHelper::Log("heard awake", "", 0); }
    void Start() { LogHelper::Log("heard start", "", 0); }
    void Pause() { LogHelper::Log("heard pause", "", 0); }
    void Resume() { LogHelper::Log("heard resume", "", 0); }
    void Quit() { LogHelper::Log("heard quit", "", 0); }
    void Flag(const bool& paused) {
        LogHelper::Log(std::string("heard flag ") + (paused ? "true" : "false"), "", 0);
    }
};

class LifecycleTest : public testing::Test {
protected:
    // The listeners are added before a lifecycle component exists, so even the awake raise made
    // during activation is heard.
    LifecycleTest() {
        awake.AddListener<&Heard::Awake>(&heard);
        start.AddListener<&Heard::Start>(&heard);
        pause.AddListener<&Heard::Pause>(&heard);
        resume.AddListener<&Heard::Resume>(&heard);
        quit.AddListener<&Heard::Quit>(&heard);
        pauseFlag.AddListener<&Heard::Flag>(&heard);
    }

    // Adds the component with its fields set before it wakes, as the scene would.
    engine::SceneObject& AddLifecycle(bool setFields = true) {
        auto& object = t.world.CreateSceneObject("Lifecycle");
        object.SetActive(false);
        auto& lifecycle = object.AddComponent<LifecycleEvents>();
        if (setFields) {
            lifecycle._pauseEvent = &pauseFlag;
            lifecycle._pauseEv = &pause;
            lifecycle._resumeEv = &resume;
            lifecycle._quitEvent = &quit;
            lifecycle._awakeEvent = &awake;
            lifecycle._startEvent = &start;
        }
        // Activation wakes the component, so the awake raise and its log line are made before this
        // returns.
        object.SetActive(true);
        return object;
    }

    // Returns the lines after position consumed and moves that position to the end. With 2 lines
    // read and 5 in the log, it returns the last 3 and sets consumed to 5. This relies on the log
    // only ever growing.
    Lines NewLines() {
        Lines all = t.Lines();
        Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(consumed), all.end());
        consumed = all.size();
        return fresh;
    }

    testing_support::TestWorld t;
    Heard heard;
    SimpleEvent& awake = t.world.CreateAsset<SimpleEvent>("Awake");
    SimpleEvent& start = t.world.CreateAsset<SimpleEvent>("Start");
    SimpleEvent& pause = t.world.CreateAsset<SimpleEvent>("Pause");
    SimpleEvent& resume = t.world.CreateAsset<SimpleEvent>("Resume");
    SimpleEvent& quit = t.world.CreateAsset<SimpleEvent>("Quit");
    BoolEvent& pauseFlag = t.world.CreateAsset<BoolEvent>("PauseFlag");
    std::size_t consumed = 0;
};

TEST_F(LifecycleTest, EachNotificationRaisesItsEventsThenLogs) {
    AddLifecycle();
    EXPECT_EQ(t.world.GetClock().TargetFrameRate(), 60);
    EXPECT_EQ(NewLines(), (Lines{": heard awake", ": Awake event invoked"}));

    t.Frames(1);
    EXPECT_EQ(NewLines(), (Lines{": heard start", ": Start event invoked"}));

    // The plain pause event comes before the flag event. On resume a different plain event is
    // raised, but the flag event is the same one, now carrying false.
    t.world.SetApplicationPaused(true);
    EXPECT_EQ(NewLines(), (Lines{": heard pause", ": heard flag true",
                                 ": Pause event invoked with value: True"}));
    t.world.SetApplicationPaused(false);
    EXPECT_EQ(NewLines(), (Lines{": heard resume", ": heard flag false",
                                 ": Pause event invoked with value: False"}));

    t.world.Quit();
    EXPECT_EQ(NewLines(), (Lines{": heard quit", ": Quit event invoked"}));

    // Later frames repeat none of the raises, start included.
    t.Frames(2);
    EXPECT_EQ(NewLines(), Lines{});
    EXPECT_TRUE(t.Warnings().empty());
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(LifecycleTest, DuplicateStillSetsTheFrameRateRaisesAwakeAndLogs) {
    AddLifecycle();
    // Drops the first component's lines, so the next read holds the duplicate's alone.
    NewLines();
    // Any value other than 60 will do: it shows that the duplicate sets the rate again.
    t.world.GetClock().SetTargetFrameRate(30);

    engine::Ref<engine::SceneObject> duplicate(&AddLifecycle());
    EXPECT_EQ(t.world.GetClock().TargetFrameRate(), 60);
    // The warning comes first, yet the duplicate carries on with its awake raise and line as the
    // first one did.
    EXPECT_EQ(NewLines(), (Lines{kDuplicateWarning, ": heard awake", ": Awake event invoked"}));
    EXPECT_EQ(t.Warnings(), Lines{kDuplicateWarning});

    t.Frames(1);
    EXPECT_FALSE(duplicate);
    ASSERT_NE(LifecycleEvents::Instance(), nullptr);
    EXPECT_NE(&LifecycleEvents::Instance()->GetSceneObject(), duplicate.Get());
}

TEST_F(LifecycleTest, UnsetEventFieldsAreReportedAndTheLinesStillWritten) {
    AddLifecycle(/*setFields=*/false);
    t.Frames(1);
    t.world.SetApplicationPaused(true);
    t.world.SetApplicationPaused(false);
    t.world.Quit();

    EXPECT_EQ(t.world.GetClock().TargetFrameRate(), 60);
    EXPECT_EQ(t.Infos(),
              (Lines{": Awake event invoked", ": Start event invoked",
                     ": Pause event invoked with value: True",
                     ": Pause event invoked with value: False", ": Quit event invoked"}));
    // One error per raise that had no event to raise, naming the field.
    const Lines errors = t.Errors();
    // In order of raising: awake and start give one error each, pause and resume two each, quit
    // one, 7 in all. _pauseEvent appears twice because the flag event serves both pause and
    // resume.
    const std::vector<std::string> fields = {"_awakeEvent", "_startEvent", "_pauseEv",
                                             "_pauseEvent", "_resumeEv",   "_pauseEvent",
                                             "_quitEvent"};
    ASSERT_EQ(errors.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The space ends the name, so a line about _pauseEvent is not taken for one about
        // _pauseEv.
        EXPECT_NE(errors[i].find(fields[i] + " "), std::string::npos) << errors[i];
    }
}

}  // namespace
