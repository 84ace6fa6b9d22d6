#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubBehaviour.h"
#include "ui/SubStates/UISubState.h"

namespace {

using engine::SceneObject;
using Trelk::Systems::UI::UISubBehaviour;
using Trelk::Systems::UI::UISubState;
using Trelk::Systems::UI::UISystem;

// A machine with two sub-states A and B, both loaded so they follow its sub-state changes.
class UISubStateTest : public testing::Test {
protected:
    UISubStateTest() {
        a._system = &system;
        b._system = &system;
        t.world.LoadAssets();
    }

    // A behaviour on its own object (under `parent` when given) whose content is a child object
    // named after it; the content starts in the given state.
    UISubBehaviour& Behaviour(const std::string& name, std::vector<UISubState*> in,
                              bool contentActive = true, engine::Transform* parent = nullptr) {
        SceneObject& object = t.world.CreateSceneObject(name, parent);
        SceneObject& content = t.world.CreateSceneObject(name + "Content", &object.GetTransform());
        content.SetActive(contentActive);
        object.SetActive(false);  // fields are set before the first enable, as in a scene
        auto& behaviour = object.AddComponent<UISubBehaviour>();
        behaviour.content = &content;
        for (UISubState* subState : in) behaviour.activeSubStates.emplace_back(subState);
        object.SetActive(true);
        return behaviour;
    }
    static bool Shown(const UISubBehaviour& behaviour) { return behaviour.content->ActiveSelf(); }

    testing_support::TestWorld t;
    UISystem& system = t.world.CreateAsset<UISystem>("UISystem");
    UISubState& a = t.world.CreateAsset<UISubState>("A");
    UISubState& b = t.world.CreateAsset<UISubState>("B");
};

TEST_F(UISubStateTest, CurrentSubStateShowsItsContentAndEveryOtherHidesItsOwn) {
    UISubBehaviour& inA = Behaviour("InA", {&a}, false);
    UISubBehaviour& inB = Behaviour("InB", {&b}, true);
    // Registering shows and hides nothing.
    EXPECT_FALSE(Shown(inA));
    EXPECT_TRUE(Shown(inB));

    system.SetSubState(&a);
    EXPECT_TRUE(Shown(inA));
    EXPECT_TRUE(inA.isOpen);
    EXPECT_FALSE(Shown(inB));
    EXPECT_FALSE(inB.isOpen);

    // Setting A again shows A's content again; nothing is toggled back.
    system.SetSubState(&a);
    EXPECT_TRUE(Shown(inA));
    EXPECT_FALSE(Shown(inB));

    system.SetSubState(nullptr);
    EXPECT_FALSE(Shown(inA));
    EXPECT_FALSE(Shown(inB));
}

TEST_F(UISubStateTest, DisabledBehaviourIsInNoRegistryAndKeepsItsContent) {
    UISubBehaviour& behaviour = Behaviour("InA", {&a}, false);
    behaviour.SetEnabled(false);
    EXPECT_FALSE(a.Active());
    system.SetSubState(&a);
    EXPECT_FALSE(Shown(behaviour));
    EXPECT_FALSE(behaviour.isOpen);
}

TEST_F(UISubStateTest, BehaviourInTwoSubStatesEndsAsTheLastNotifiedLeavesIt) {
    UISubBehaviour& both = Behaviour("Both", {&a, &b}, false);
    // A subscribed before B: selecting A shows, then B hides.
    system.SetSubState(&a);
    EXPECT_FALSE(Shown(both));
    system.SetSubState(&b);
    EXPECT_TRUE(Shown(both));
}

TEST_F(UISubStateTest, RegistryKeepsOneEntryWithTheFirstSiblingIndex) {
    SceneObject& parent = t.world.CreateSceneObject("Parent");
    engine::Transform& under = parent.GetTransform();
    t.world.CreateSceneObject("Filler", &under);
    UISubBehaviour& second = Behaviour("Second", {}, true, &under);
    t.world.CreateSceneObject("Filler", &under);
    UISubBehaviour& fourth = Behaviour("Fourth", {}, true, &under);
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(a.FirstActiveIndex(), std::numeric_limits<int32_t>::max());

    a.Register(fourth);
    fourth.GetTransform().SetSiblingIndex(0);  // a second Register keeps the index it had
    a.Register(fourth);
    ASSERT_EQ(a.subBehaviours.size(), 1u);
    EXPECT_EQ(a.subBehaviours[0].siblingIndex, 3);

    a.Register(second);  // now at index 2, since Fourth moved before it
    EXPECT_EQ(a.FirstActiveIndex(), 2);
    a.Unregister(fourth);
    a.Unregister(fourth);
    ASSERT_EQ(a.subBehaviours.size(), 1u);
    EXPECT_EQ(a.subBehaviours[0].behaviour.Get(), &second);
}

TEST_F(UISubStateTest, FirstActiveIndexIsTheSmallestSiblingIndex) {
    SceneObject& parent = t.world.CreateSceneObject("Parent");
    engine::Transform& under = parent.GetTransform();
    t.world.CreateSceneObject("Filler", &under);
    UISubBehaviour& atOne = Behaviour("AtOne", {}, true, &under);
    t.world.CreateSceneObject("Filler", &under);
    UISubBehaviour& atThree = Behaviour("AtThree", {}, true, &under);
    a.Register(atThree);
    a.Register(atOne);
    EXPECT_EQ(a.FirstActiveIndex(), 1);
}

TEST_F(UISubStateTest, ContentThatRegistersOrUnregistersDuringTheChangeIsSafe) {
    // Hiding content that is the behaviour's own object disables it, so it unregisters while
    // the registry is walked; showing content that carries another behaviour registers that one.
    UISubBehaviour& selfHiding = Behaviour("SelfHiding", {&a});
    selfHiding.content = &selfHiding.GetSceneObject();
    UISubBehaviour& alsoInA = Behaviour("AlsoInA", {&a});
    UISubBehaviour& outer = Behaviour("Outer", {&b}, false);
    SceneObject& nestedObject = *outer.content;
    auto& nested = nestedObject.AddComponent<UISubBehaviour>();
    nested.activeSubStates = {&b};

    system.SetSubState(&b);
    EXPECT_FALSE(selfHiding.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Shown(alsoInA));
    EXPECT_TRUE(nestedObject.ActiveSelf());
    // Only the behaviours present when the change began were walked.
    EXPECT_FALSE(nested.isOpen);
    EXPECT_EQ(b.subBehaviours.size(), 2u);
    EXPECT_EQ(a.subBehaviours.size(), 1u);
}

TEST_F(UISubStateTest, DisableUnregistersFromTheSubStatesOfTheEnableEvenIfTheListChanged) {
    UISubBehaviour& behaviour = Behaviour("InA", {&a});
    behaviour.activeSubStates = {&b};
    behaviour.SetEnabled(false);
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(b.Active());
}

TEST_F(UISubStateTest, UnloadedSubStateNoLongerFollowsTheMachine) {
    UISubBehaviour& behaviour = Behaviour("InA", {&a}, false);
    t.world.UnloadAsset(a);
    system.SetSubState(&a);
    EXPECT_FALSE(Shown(behaviour));
    t.world.LoadAsset(a);
    system.SetSubState(&a);
    EXPECT_TRUE(Shown(behaviour));
}

}  // namespace
