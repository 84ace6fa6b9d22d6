// The level cycle: which level the counter names, and the spawner that keeps exactly one
// level in the scene, with its set-up errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "core/References/TransformReference.h"
#include "core/Utility/Dispatcher.h"
#include "game/Levels/LevelSpawner.h"
#include "game/Levels/LevelsHandler.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::LevelsHandler;
using Trelk::LevelSpawner;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Lines = std::vector<std::string>;

// Where the levels' markers write; an asset, so copies of a level keep writing to it.
class Record : public engine::Asset {
public:
    // Entries of all markers share this one list in call order, so a test can check that the old
    // level's end comes before the new level's start.
    Lines lines;
};

// Sits on a level's root and writes its lifecycle into the record.
class LevelMarker : public engine::Component {
public:
    // Write uses this without a null test, so it must be set before Awake runs. The fixture sets
    // it on each template, and a spawned copy needs it as soon as it wakes.
    engine::Ref<Record> record;

    void VisitFields(engine::FieldVisitor& visitor) override {
        engine::Component::VisitFields(visitor);
        visitor.Field("record", record);
    }

protected:
    void Awake() override { Write("awake"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }

private:
    // The name is read at the time of the call. The tests expect a spawned copy to carry its
    // template's name unchanged, as in "Level A awake".
    void Write(const char* what) { record->lines.push_back(GetSceneObject().Name() + " " + what); }
};

// The names of the scene's roots, the dispatcher left out.
Lines SceneLevels(const engine::World& world) {
    Lines names;
    // Only roots are looked at, so the "car" child of a spawned level never shows up. Templates
    // don't either: with three in the world, the tests still expect just the spawned one.
    for (engine::SceneObject* root : world.RootObjects()) {
        if (root->Name() != "Dispatcher") names.push_back(root->Name());
    }
    return names;
}

// Listeners are bound to the address of an instance, so it has to stay in place for as long as the
// event may be raised.
struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

class LevelSpawnerTest : public ::testing::Test {
protected:
    // The references between the assets and the list of levels are filled in first and LoadAssets
    // runs last. Nothing is spawned here; each test does that itself.
    LevelSpawnerTest() {
        t.world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
        handler._currentLevel = &counter;
        spawner._levelsHandler = &handler;
        spawner._levelStarted_Event = &started;
        spawner._currentLevelTransform = &levelTransform;
        for (const char* name : {"Level A", "Level B", "Level C"}) {
            engine::SceneObject& level = t.world.CreateTemplate(name);
            // The list size is read before this level is added, so z equals the level's index: 0
            // for Level A, 1 for Level B, 2 for Level C. A test can then tell that a copy took its
            // template's placement.
            level.GetTransform().SetPosition({0, 0, static_cast<float>(handler.levels.size())});
            level.AddComponent<LevelMarker>().record = &record;
            t.world.CreateSceneObject("car", &level.GetTransform());
            handler.levels.push_back(Trelk::Level{&level});
        }
        started.AddListener<&Counter::Hit>(&startedRaises);
        t.world.LoadAssets();
    }
    Lines Levels() const { return SceneLevels(t.world); }
    // Swapping empties the record, so the next call returns only what was written since this one.
    // Tests also call it just to drop the lines of their set-up.
    Lines Take() {
        Lines taken;
        taken.swap(record.lines);
        return taken;
    }

    // Declared first because the initialisers of the asset references below call into its world;
    // members are initialised in declaration order.
    testing_support::TestWorld t;
    IntVariable& counter = t.world.CreateAsset<IntVariable>("LevelCounter");
    SimpleEvent& started = t.world.CreateAsset<SimpleEvent>("LevelStarted");
    TransformReference& levelTransform = t.world.CreateAsset<TransformReference>("CurrentLevel");
    LevelsHandler& handler = t.world.CreateAsset<LevelsHandler>("LevelsHandler");
    LevelSpawner& spawner = t.world.CreateAsset<LevelSpawner>("LevelSpawner");
    Record& record = t.world.CreateAsset<Record>("Record");
    Counter startedRaises;
};

TEST_F(LevelSpawnerTest, CounterWrapsAroundTheListAndTheDebugLevelPinsOne) {
    const std::vector<int> expected{0, 1, 2, 0, 1, 2, 0, 1};
    for (int value = 0; value < 8; ++value) {
        counter.SetValue(value);
        EXPECT_EQ(handler.CurrentLevelIndex(), expected[static_cast<std::size_t>(value)]) << value;
        // Compares addresses, so the result must be the very entry in the list and not an equal
        // copy.
        EXPECT_EQ(
            handler.CurrentLevel(),
            &handler.levels[static_cast<std::size_t>(expected[static_cast<std::size_t>(value)])]);
    }
    // 5 % 3 would give index 2, so the 1 expected below can only come from the debug level.
    counter.SetValue(5);
    handler._debugLevel = 1;
    EXPECT_EQ(handler.CurrentLevelIndex(), 1);
    handler._debugLevel = 7;  // no range test on the index itself
    EXPECT_EQ(handler.CurrentLevelIndex(), 7);
    EXPECT_EQ(handler.CurrentLevel(), nullptr);
    // -1 switches the debug level off and the counter counts again: it is still 5, which gives 2.
    handler._debugLevel = -1;
    EXPECT_EQ(handler.CurrentLevelIndex(), 2);
}

TEST_F(LevelSpawnerTest, NegativeCounterKeepsItsIndexAndNamesALevelFromTheEnd) {
    struct Case {
        int counter;
        int index;    // the remainder, with the counter's sign
        int spawned;  // counted from the end
    };
    // With three levels, -4 leaves the remainder -1, and 3 - 1 names level 2; -5 leaves -2 and
    // names level 1. -3 leaves 0, which needs no shift and names level 0.
    for (const Case c : {Case{-1, -1, 2}, Case{-3, 0, 0}, Case{-4, -1, 2}, Case{-5, -2, 1}}) {
        counter.SetValue(c.counter);
        EXPECT_EQ(handler.CurrentLevelIndex(), c.index) << c.counter;
        EXPECT_EQ(handler.CurrentLevel(), &handler.levels[static_cast<std::size_t>(c.spawned)])
            << c.counter;
    }

    counter.SetValue(-1);
    spawner.SpawnCurrentLevel();
    EXPECT_EQ(Levels(), Lines{"Level C"});
    EXPECT_EQ(t.Warnings(), Lines{": LevelSpawner: the level counter of LevelsHandler is "
                                  "negative (-1); level 2 is spawned"});
    EXPECT_EQ(startedRaises.count, 1);
}

TEST_F(LevelSpawnerTest, FirstSpawnDestroysNothingAndAnnouncesTheNewLevel) {
    Counter changes;
    // Both notifications feed one counter, so the single zero check below covers the two of them.
    levelTransform.onValueChanged.Subscribe(engine::Delegate<>::Bind<&Counter::Hit>(&changes));
    levelTransform.onBeforeChange.Subscribe(engine::Delegate<>::Bind<&Counter::Hit>(&changes));
    counter.SetValue(1);

    spawner.Initialize();
    EXPECT_EQ(Levels(), Lines{"Level B"});
    EXPECT_EQ(Take(), Lines{"Level B awake"});
    engine::SceneObject* level = spawner.CurrentLevelObject();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->IsTemplate());
    EXPECT_EQ(level->GetTransform().Position().z, 1.0f);  // the template's placement
    EXPECT_EQ(levelTransform.thisReference.Get(), &level->GetTransform());
    EXPECT_EQ(changes.count, 0);  // a plain assignment: no notification
    EXPECT_EQ(startedRaises.count, 1);
    EXPECT_TRUE(spawner.IsInitialized());
    EXPECT_TRUE(t.Errors().empty());
    EXPECT_TRUE(t.Warnings().empty());
}

TEST_F(LevelSpawnerTest, ContinueDestroysTheOldLevelBeforeTheNewOneExists) {
    spawner.Initialize();
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::SceneObject> first = spawner.CurrentLevelObject();
    Take();
    Lines seenAtStart;
    struct Listener {
        const engine::World* world;
        const TransformReference* reference;
        Lines* seen;
        // Runs while the event is being raised. It notes the scene's levels and then the level the
        // reference names, so the two entries "Level B" mean the old level is gone and the
        // reference is already set when listeners hear of the start.
        void Started() {
            *seen = SceneLevels(*world);
            seen->push_back(reference->thisReference->GetSceneObject().Name());
        }
    } listener{&t.world, &levelTransform, &seenAtStart};
    // Added after the first spawn, so it hears only the second one.
    started.AddListener<&Listener::Started>(&listener);

    counter.SetValue(counter.Value() + 1);
    spawner.SpawnCurrentLevel();
    EXPECT_FALSE(first);  // gone inside the call, not at the end of the frame
    EXPECT_EQ(Take(), (Lines{"Level A disable", "Level A destroy", "Level B awake"}));
    EXPECT_EQ(seenAtStart, (Lines{"Level B", "Level B"}));
    EXPECT_EQ(Levels(), Lines{"Level B"});
    EXPECT_EQ(startedRaises.count, 2);
}

TEST_F(LevelSpawnerTest, RestartLeavesOneFreshCopyOfTheSameLevel) {
    spawner.Initialize();
    engine::Ref<engine::SceneObject> first = spawner.CurrentLevelObject();
    spawner.SpawnCurrentLevel();
    EXPECT_FALSE(first);
    EXPECT_EQ(Levels(), Lines{"Level A"});
    EXPECT_EQ(startedRaises.count, 2);

    // Delayed calls bound to the old level never run once it is gone.
    int outcomes = 0;
    // The last argument ties the call to the current level. It is due at 1.0 s, the level is
    // replaced at 0.5 s, and the clock then runs on to 2.5 s, well past the due time.
    t.world.GetScheduler().CallDelayed(
        1.0, [&outcomes] { ++outcomes; }, engine::RefBase(spawner.CurrentLevelObject()));
    t.Seconds(0.5);
    spawner.SpawnCurrentLevel();
    t.Seconds(2);
    EXPECT_EQ(outcomes, 0);
    EXPECT_EQ(Levels(), Lines{"Level A"});
}

TEST_F(LevelSpawnerTest, LevelDestroyedElsewhereIsNotDestroyedAgain) {
    spawner.Initialize();
    t.world.DestroyImmediate(*spawner.CurrentLevelObject());
    // Drops the awake, disable and destroy lines of the first level, so a second destroy by the
    // spawner would stand out below.
    Take();
    spawner.SpawnCurrentLevel();
    EXPECT_EQ(Take(), Lines{"Level A awake"});
    EXPECT_EQ(Levels(), Lines{"Level A"});
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(LevelSpawnerTest, SetUpErrorsSpawnNothingAndStartUpStillCompletes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; they
        // change only the handler they are given.
        void (*breakIt)(LevelsHandler&);
        std::string error;
    };
    const Case cases[] = {
        {"empty list", [](LevelsHandler& h) { h.levels.clear(); },
         ": LevelSpawner: the level list of LevelsHandler is empty; no level is spawned"},
        {"entry without template", [](LevelsHandler& h) { h.levels[0].prefab = nullptr; },
         ": LevelSpawner: level 0 of LevelsHandler has no template; no level is spawned"},
        {"debug level past the list", [](LevelsHandler& h) { h._debugLevel = 3; },
         ": LevelSpawner: debug level 3 is outside the level list of LevelsHandler (3 "
         "levels); no level is spawned"},
        {"negative debug level", [](LevelsHandler& h) { h._debugLevel = -2; },
         ": LevelSpawner: debug level -2 is outside the level list of LevelsHandler (3 "
         "levels); no level is spawned"},
    };
    // Each case gets its own world, so errors, roots and raises of one case cannot leak into the
    // next.
    for (const Case& c : cases) {
        testing_support::TestWorld w;
        w.world.CreateSceneObject("Dispatcher").AddComponent<Trelk::Systems::Utility::Dispatcher>();
        auto& levels = w.world.CreateAsset<LevelsHandler>("LevelsHandler");
        levels._currentLevel = &w.world.CreateAsset<IntVariable>("LevelCounter");
        for (int i = 0; i < 3; ++i) levels.levels.push_back({&w.world.CreateTemplate("Level")});
        auto& event = w.world.CreateAsset<SimpleEvent>("LevelStarted");
        Counter raises;
        event.AddListener<&Counter::Hit>(&raises);
        auto& system = w.world.CreateAsset<LevelSpawner>("LevelSpawner");
        system._levelsHandler = &levels;
        system._levelStarted_Event = &event;
        system._currentLevelTransform = &w.world.CreateAsset<TransformReference>("Current");
        w.world.LoadAssets();
        // The set-up is broken only after the assets are loaded, so the error checked below comes
        // from the spawn that Initialize attempts.
        c.breakIt(levels);

        system.Initialize();
        EXPECT_EQ(w.Errors(), Lines{c.error}) << c.name;
        EXPECT_EQ(w.world.RootObjects().size(), 1u) << c.name;  // the dispatcher alone
        EXPECT_EQ(raises.count, 0) << c.name;
        EXPECT_TRUE(system.IsInitialized()) << c.name;
    }
}

TEST_F(LevelSpawnerTest, SpawnThatCannotHappenKeepsTheLevelInTheScene) {
    spawner.Initialize();
    Take();
    // The entry is checked before the old level is destroyed. In the other order, a level without
    // a template would leave the scene empty.
    handler.levels[1].prefab = nullptr;
    counter.SetValue(1);
    spawner.SpawnCurrentLevel();
    EXPECT_EQ(Levels(), Lines{"Level A"});
    // An empty record shows that Level A was not even disabled and woken again.
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(startedRaises.count, 1);
    // The next continue goes on to a level that can be spawned.
    counter.SetValue(2);
    spawner.SpawnCurrentLevel();
    EXPECT_EQ(Levels(), Lines{"Level C"});
}

TEST_F(LevelSpawnerTest, RandomLevelIsAnEntryOfTheListOrNothing) {
    // A fixed seed gives the same draws on each run, so the check that every level came up cannot
    // fail by chance now and then.
    t.world.GetRandom().Seed(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 60; ++i) {
        const Trelk::Level* level = handler.RandomLevel();
        ASSERT_NE(level, nullptr);
        // The distance from the start of the list is the entry's index; this holds only because
        // the handler returns a pointer into its own list.
        ++seen[static_cast<std::size_t>(level - handler.levels.data())];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    // With no entries, both lookups must return null. The counter is 0 here, and a remainder by a
    // list size of 0 would be undefined.
    handler.levels.clear();
    EXPECT_EQ(handler.RandomLevel(), nullptr);
    EXPECT_EQ(handler.CurrentLevel(), nullptr);
}

}  // namespace
