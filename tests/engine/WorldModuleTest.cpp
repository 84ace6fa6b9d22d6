// Frame modules: where each phase falls in the frame, and their life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using Trace = std::vector<std::string>;

Trace* gTrace = nullptr;  // set by each test for the objects it makes

// Writes each phase call and its own destruction to the shared trace, so one list shows how module
// calls interleave with the component's.
struct Recorder : engine::WorldModule {
    using WorldModule::WorldModule;
    ~Recorder() override { gTrace->push_back("module destroyed"); }
    void OnFramePhase(engine::FramePhase phase) override {
        // Indexed by the numeric value of the phase, so the names must stay in the enum's order; a
        // fifth phase would read past the end.
        static const char* const kNames[] = {"input", "physics", "animation", "present"};
        gTrace->push_back(kNames[static_cast<int>(phase)]);
    }
};

struct Updater : engine::Component {
    void Start() override { gTrace->push_back("start"); }
    void Update() override {
        gTrace->push_back("update");
        // A zero delay queued during Update still runs in the same frame, after the updates and
        // before the animation phase.
        GetWorld().GetScheduler().CallDelayed(0, [] { gTrace->push_back("scheduler"); });
    }
    void OnDestroy() override { gTrace->push_back("destroy"); }
};

TEST(WorldModule, PhasesRunAtTheirPointsOfTheFrame) {
    Trace trace;
    gTrace = &trace;
    {
        // Scoped more tightly than the trace, because destroying the world still writes to it.
        testing_support::TestWorld t;
        auto& object = t.world.CreateSceneObject("o");
        object.AddComponent<Updater>();
        Recorder& recorder = t.world.GetModule<Recorder>();
        EXPECT_EQ(&t.world.GetModule<Recorder>(), &recorder);  // one per World
        EXPECT_EQ(t.world.FindModule<Recorder>(), &recorder);
        t.Frames(1);
        EXPECT_EQ(trace, (Trace{"input", "physics", "start", "update", "scheduler", "animation",
                                "present"}));
        trace.clear();
        // Destruction requested in the scheduler step takes effect later in that frame, between
        // animation and present.
        t.world.GetScheduler().CallDelayed(0, [&object] { object.GetWorld().Destroy(object); });
        t.Frames(1);
        EXPECT_EQ(trace, (Trace{"input", "physics", "update", "scheduler", "animation", "destroy",
                                "present"}));
        trace.clear();
    }
    // The scene is gone before the modules go.
    EXPECT_EQ(trace, (Trace{"module destroyed"}));
    gTrace = nullptr;
}

TEST(WorldModule, FindModuleMakesNothing) {
    testing_support::TestWorld t;
    EXPECT_EQ(t.world.FindModule<Recorder>(), nullptr);
}

}  // namespace
