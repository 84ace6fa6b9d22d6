// The component lifecycle order of Component.h, seen through components that record each call.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::SceneObject;
using Events = std::vector<std::string>;

// Filled by every Probe; a component's first calls happen inside AddComponent, before a test
// could hand it anything, so the record is shared.
Events& Recorded() {
    // A local static is built on the first call and lives until the program ends, so calls made
    // while a World is being destroyed can still be recorded.
    static Events events;
    return events;
}

// Records "<object name><suffix>.<call>" for every lifecycle call.
class Probe : public Component {
protected:
    // The one thing a derived probe changes; the lifecycle overrides below are shared.
    virtual const char* Suffix() const { return ""; }
    void Record(const std::string& call) {
        // On an object named car, a Probe records car.Awake and an OtherProbe records car#2.Awake.
        Recorded().push_back(GetSceneObject().Name() + Suffix() + "." + call);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Record(paused ? "Pause(true)" : "Pause(false)");
    }
    void OnApplicationQuit() override { Record("Quit"); }
};

// A second component type, to tell two components of one object apart.
class OtherProbe : public Probe {
protected:
    const char* Suffix() const override { return "#2"; }
};

// In its first update, makes a new object with a Probe.
class Spawner : public Component {
protected:
    void Update() override {
        // Without this guard there would be another object in every frame, and the events expected
        // of the second frame would not match.
        if (spawned_) return;
        spawned_ = true;
        GetWorld().CreateSceneObject("spawned").AddComponent<Probe>();
    }

private:
    bool spawned_ = false;
};

// Update overrides of every access, and one only inherited: the update phase must see them
// all, though it passes over types that keep the empty base Update.
struct PublicUpdate : Component {
    // Derives from Component and not from Probe, so Update is the only call that leaves a trace.
    void Update() override { Recorded().push_back(GetSceneObject().Name() + ".Update"); }
};
// Access is checked against the class through which a call is made, so a private override can
// still be reached through the base class.
class PrivateUpdate : public Component {
    void Update() override { Recorded().push_back(GetSceneObject().Name() + ".Update"); }
};
// Declares no Update of its own; a check that looked only at this class would wrongly pass over
// it.
class InheritedUpdate : public PrivateUpdate {};

class ThrowsInAwake : public Component {
protected:
    // The text of the exception is searched for in the logged error later on.
    void Awake() override { throw std::runtime_error("awake failed"); }
};

class ThrowsInUpdate : public Component {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

// Records its loads and unloads in the same record.
class ProbeAsset : public engine::Asset {
protected:
    void OnEnable() override { Recorded().push_back(Name() + ".OnEnable"); }
    void OnDisable() override { Recorded().push_back(Name() + ".OnDisable"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Clearing in TearDown alone would not do: the World is a member of the fixture and is
    // destroyed after TearDown, so the calls of its shutdown are still recorded then and would
    // show up in the next test.
    void SetUp() override { Recorded().clear(); }
    void TearDown() override { Recorded().clear(); }

    // The calls recorded since the last Take.
    static Events Take() { return std::exchange(Recorded(), {}); }
    // Without a parent the object becomes a root of the scene.
    SceneObject& Make(const char* name, SceneObject* parent = nullptr) {
        return t.world.CreateSceneObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    testing_support::TestWorld t;
};

TEST_F(LifecycleTest, AwakeAndOnEnableAtAddComponentThenStartOnceBeforeTheFirstUpdate) {
    SceneObject& car = Make("car");
    car.AddComponent<Probe>();
    car.AddComponent<OtherProbe>();
    EXPECT_EQ(Take(), (Events{"car.Awake", "car.OnEnable", "car#2.Awake", "car#2.OnEnable"}));

    t.Frames(1);
    // Both Start calls come before the first Update: the frame finishes one phase for all
    // components before it begins the next.
    EXPECT_EQ(Take(), (Events{"car.Start", "car#2.Start", "car.Update", "car#2.Update"}));
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"car.Update", "car#2.Update"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderNotHierarchyOrder) {
    SceneObject& root = Make("root");
    // Components are added to first, child and root in that order, whereas walking the hierarchy
    // would reach root before child.
    Make("first").AddComponent<Probe>();
    Make("child", &root).AddComponent<Probe>();
    root.AddComponent<Probe>();
    t.Frames(1);
    // Drops the Awake, OnEnable and Start calls, along with the first updates, so that the next
    // frame shows updates alone.
    Take();
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"first.Update", "child.Update", "root.Update"}));
}

TEST_F(LifecycleTest, UpdateReachesOverridesOfAnyAccessAndInheritedOnes) {
    Make("public").AddComponent<PublicUpdate>();
    Make("private").AddComponent<PrivateUpdate>();
    Make("inherited").AddComponent<InheritedUpdate>();
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"public.Update", "private.Update", "inherited.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateFirstUpdatesInTheNextFrame) {
    Make("spawner").AddComponent<Spawner>();
    t.Frames(1);
    // The new Probe awakes inside AddComponent, in the middle of the update phase, but its Start
    // and first Update wait for the next frame.
    EXPECT_EQ(Take(), (Events{"spawned.Awake", "spawned.OnEnable"}));
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"spawned.Start", "spawned.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsHierarchyAndReactivatingEnablesIt) {
    SceneObject& parent = Make("parent");
    parent.AddComponent<Probe>();
    Make("child", &parent).AddComponent<Probe>();
    SceneObject& off = Make("off", &parent);
    off.AddComponent<Probe>();
    // Switched off on its own before the parent is, so its Probe has already had its OnDisable and
    // must not get another, nor be enabled again along with the parent.
    off.SetActive(false);
    t.Frames(1);
    Take();

    parent.SetActive(false);
    EXPECT_EQ(Take(), (Events{"parent.OnDisable", "child.OnDisable"}));
    // The object is already inactive, so this second call changes nothing and must record nothing.
    parent.SetActive(false);
    t.Frames(1);
    EXPECT_EQ(Take(), Events{}) << "an inactive hierarchy neither updates nor repeats OnDisable";

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Events{"parent.OnEnable", "child.OnEnable"}))
        << "no second Awake, and a child inactive on its own stays off";
    t.Frames(1);
    // Start is missing here because it ran in the first frame; enabling again does not repeat it.
    EXPECT_EQ(Take(), (Events{"parent.Update", "child.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesWhenItBecomesActive) {
    SceneObject& parent = Make("parent");
    parent.SetActive(false);
    SceneObject& child = Make("child", &parent);
    child.AddComponent<Probe>();
    child.AddComponent<OtherProbe>();
    // The child was never switched off itself; it is inactive because of its parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    t.Frames(1);
    EXPECT_EQ(Take(), Events{});

    parent.SetActive(true);
    // Each component gets Awake and OnEnable together before the next one awakes, the same order
    // as when components are added to an active object.
    EXPECT_EQ(Take(),
              (Events{"child.Awake", "child.OnEnable", "child#2.Awake", "child#2.OnEnable"}));
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"child.Start", "child#2.Start", "child.Update", "child#2.Update"}));
}

TEST_F(LifecycleTest, SetEnabledTogglesOnEnableAndOnDisableAndDelaysStart) {
    auto& probe = Make("p").AddComponent<Probe>();
    // AddComponent has already awoken and enabled the Probe, which is why the record starts with
    // those two calls.
    probe.SetEnabled(false);
    EXPECT_EQ(Take(), (Events{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    probe.SetEnabled(false);
    t.Frames(1);
    EXPECT_EQ(Take(), Events{}) << "a disabled component neither starts nor updates";
    EXPECT_FALSE(probe.IsActiveAndEnabled());

    probe.SetEnabled(true);
    EXPECT_EQ(Take(), (Events{"p.OnEnable"}));
    t.Frames(1);
    // Start was held back while the component was disabled and runs in the first frame in which it
    // is enabled.
    EXPECT_EQ(Take(), (Events{"p.Start", "p.Update"}));

    probe.SetEnabled(false);
    // Off and on again between two frames gives both calls at once, but no second Start.
    probe.SetEnabled(true);
    t.Frames(1);
    EXPECT_EQ(Take(), (Events{"p.OnDisable", "p.OnEnable", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysTheHierarchy) {
    SceneObject& parent = Make("parent");
    parent.AddComponent<Probe>();
    parent.AddComponent<OtherProbe>();
    Make("child", &parent).AddComponent<Probe>();
    Make("disabled", &parent).AddComponent<Probe>().SetEnabled(false);
    SceneObject& asleep = Make("asleep", &parent);
    // Has to come before AddComponent: on an active object the Probe would awake at once.
    asleep.SetActive(false);
    asleep.AddComponent<Probe>();  // never awoken: no OnDestroy either
    t.Frames(1);
    Take();

    t.world.Destroy(parent);
    // Destroy only notes the request, so nothing is recorded yet and the hierarchy still gets its
    // updates in the coming frame.
    EXPECT_EQ(Take(), Events{});
    t.Frames(1);
    // The whole hierarchy is disabled before any of it is destroyed, so no OnDestroy runs while
    // another component is still enabled. The component on disabled had its OnDisable earlier and
    // now gets OnDestroy alone, because it did awake.
    EXPECT_EQ(Take(),
              (Events{"parent.Update", "parent#2.Update", "child.Update", "parent.OnDisable",
                      "parent#2.OnDisable", "child.OnDisable", "parent.OnDestroy",
                      "parent#2.OnDestroy", "child.OnDestroy", "disabled.OnDestroy"}));
    t.Frames(1);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(LifecycleTest, DestroyImmediateRunsAtOnce) {
    SceneObject& parent = Make("parent");
    parent.AddComponent<Probe>();
    Make("child", &parent).AddComponent<Probe>();
    Take();
    t.world.DestroyImmediate(parent);
    EXPECT_EQ(Take(), (Events{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                              "child.OnDestroy"}));

    // One component alone: the object stays.
    SceneObject& holder = Make("holder");
    // Held through a Ref because a plain reference could not be asked, after the destruction,
    // whether its component still exists.
    Ref<Probe> probe = &holder.AddComponent<Probe>();
    holder.AddComponent<OtherProbe>();
    Take();
    t.world.DestroyImmediate(*probe);
    EXPECT_EQ(Take(), (Events{"holder.OnDisable", "holder.OnDestroy"}));
    EXPECT_FALSE(probe);
    EXPECT_EQ(holder.Components().size(), 2u);  // the transform and the other probe
    t.Frames(1);
    // The remaining component is unaffected and still gets its Start in the next frame.
    EXPECT_EQ(Take(), (Events{"holder#2.Start", "holder#2.Update"}));
}

TEST_F(LifecycleTest, TemplatesNeverRunLifecycleCalls) {
    SceneObject& tmpl = t.world.CreateTemplate("tmpl");
    auto& probe = tmpl.AddComponent<Probe>();
    // Made like any other scene object; the parent alone makes it part of the template.
    SceneObject& child = Make("child", &tmpl);
    EXPECT_TRUE(child.IsTemplate()) << "a child of a template is part of it";
    child.AddComponent<Probe>();
    t.Frames(2);
    // Each of these switches and the pause below would record a call on a live object, as the
    // other tests show.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    tmpl.SetActive(false);
    tmpl.SetActive(true);
    t.world.SetApplicationPaused(true);
    EXPECT_EQ(t.world.FindObjectOfType<Probe>(), nullptr);
    t.world.DestroyImmediate(tmpl);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(LifecycleTest, ThrowingLifecycleCallIsLoggedAndTheFrameGoesOn) {
    SceneObject& bad = Make("bad");
    bad.AddComponent<ThrowsInAwake>();
    bad.AddComponent<Probe>();
    // The one error comes from the Awake that threw; the Probe on the same object awakes and is
    // enabled as usual.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("Awake"), std::string::npos) << t.Errors()[0];
    EXPECT_NE(t.Errors()[0].find("awake failed"), std::string::npos) << t.Errors()[0];
    EXPECT_EQ(Take(), (Events{"bad.Awake", "bad.OnEnable"}));

    Make("faulty").AddComponent<ThrowsInUpdate>();
    Make("after").AddComponent<Probe>();
    Take();
    t.Frames(2);
    // after is updated in both frames although faulty, which was made before it, throws each time.
    EXPECT_EQ(Take(), (Events{"bad.Start", "after.Start", "bad.Update", "after.Update",
                              "bad.Update", "after.Update"}));
    const auto errors = t.Errors();
    // One error from Awake and one from Update in each of the two frames: a component that throws
    // is not switched off but called again, and the failure is logged again.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[1].find("Update"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("update failed"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[1], errors[2]);
}

TEST_F(LifecycleTest, PauseAndQuitReachOnlyActiveEnabledComponents) {
    Make("on").AddComponent<Probe>();
    Make("disabled").AddComponent<Probe>().SetEnabled(false);
    SceneObject& inactive = Make("inactive");
    inactive.AddComponent<Probe>();
    inactive.SetActive(false);
    t.world.CreateTemplate("tmpl").AddComponent<Probe>();
    Take();

    t.world.SetApplicationPaused(true);
    t.world.SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Events{"on.Pause(true)", "on.Pause(false)"}));
    t.world.Quit();
    // A second request must not reach the components again, so a single Quit is expected below.
    t.world.Quit();
    EXPECT_TRUE(t.world.QuitRequested());
    EXPECT_EQ(Take(), (Events{"on.Quit"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeFindsOnlyActiveEnabledComponents) {
    Make("disabled").AddComponent<Probe>().SetEnabled(false);
    SceneObject& inactive = Make("inactive");
    inactive.AddComponent<Probe>();
    inactive.SetActive(false);
    t.world.CreateTemplate("tmpl").AddComponent<Probe>();
    EXPECT_EQ(t.world.FindObjectOfType<Probe>(), nullptr);

    // OtherProbe derives from Probe, so this component answers a search for either type.
    auto& first = Make("first").AddComponent<OtherProbe>();
    auto& second = Make("second").AddComponent<Probe>();
    EXPECT_EQ(t.world.FindObjectOfType<Probe>(), &first) << "derived types match, first created";
    EXPECT_EQ(t.world.FindObjectOfType<OtherProbe>(), &first);
    first.SetEnabled(false);
    // With first disabled, the search for Probe moves on to the next match. No OtherProbe is left,
    // since second is a plain Probe.
    EXPECT_EQ(t.world.FindObjectOfType<Probe>(), &second);
    EXPECT_EQ(t.world.FindObjectOfType<OtherProbe>(), nullptr);
}

TEST(WorldShutdown, DisablesTheSceneThenUnloadsTheAssetsThatAreLeft) {
    // This test does not use the fixture, so it has to clear the shared record itself, both here
    // and at the end.
    Recorded().clear();
    {
        // The inner block ends the life of the World, so what its destructor calls can be checked
        // after the closing brace.
        testing_support::TestWorld t;
        t.world.CreateAsset<ProbeAsset>("early");
        auto& gone = t.world.CreateAsset<ProbeAsset>("gone");
        t.world.CreateAsset<ProbeAsset>("late");
        // Enables the three assets made so far, in creation order. idle is made after this and
        // gets no OnEnable, so it gets no OnDisable at the end either.
        t.world.LoadAssets();
        t.world.CreateAsset<ProbeAsset>("idle");  // never loaded
        t.world.CreateSceneObject("scene").AddComponent<Probe>();
        EXPECT_EQ(Recorded(), (Events{"early.OnEnable", "gone.OnEnable", "late.OnEnable",
                                      "scene.Awake", "scene.OnEnable"}));

        Ref<ProbeAsset> goneRef = &gone;
        t.world.DestroyImmediate(gone);
        EXPECT_FALSE(goneRef);
        EXPECT_EQ(Recorded().back(), "gone.OnDisable");
        // From here on only the shutdown is recorded. The scene goes first, then the loaded assets
        // in reverse order of creation, late before early.
        Recorded().clear();
    }
    // A destroyed asset is not visited again when the World ends.
    EXPECT_EQ(Recorded(),
              (Events{"scene.OnDisable", "scene.OnDestroy", "late.OnDisable", "early.OnDisable"}));
    Recorded().clear();
}

}  // namespace
