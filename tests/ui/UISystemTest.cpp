/*
 * Drives the UI state machine one request at a time and checks three results: the current state,
 * the memorised state and the exact list of notifications. The fixture creates a fresh machine
 * with its states and subscribes a recorder to both change events before any test body runs.
 * Single requests go through a table, where each row arranges a machine and sends one SetState.
 * Longer sequences use Select on the states, which reaches the machine through their _system
 * pointer. A derived fixture adds a dispatcher for the initialisation tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Logging/ActionExtensions.h"
#include "core/References/AssetReferencer.h"
#include "core/Utility/Dispatcher.h"
#include "tests/support/TestWorld.h"
#include "ui/StateMachine/UIState.h"
#include "ui/StateMachine/UISystem.h"
#include "ui/SubStates/UISubBehaviour.h"
#include "ui/SubStates/UISubState.h"

namespace {

using Trelk::Systems::UI::UIState;
using Trelk::Systems::UI::UISubBehaviour;
using Trelk::Systems::UI::UISubState;
using Trelk::Systems::UI::UISystem;
using Names = std::vector<std::string>;

// Turning null into "none" lets an empty machine, an empty memory and a null notification be
// compared as plain strings.
std::string NameOf(const engine::Object* object) {
    return object != nullptr ? object->Name() : "none";
}

// Records the name of every state and sub-state the machine announces.
struct Recorder {
    // Kept in order of arrival with repeats, so a second notification of the same state shows up
    // as a second entry.
    Names states;
    Names subStates;
    void State(UIState* state) { states.push_back(NameOf(state)); }
    void SubState(UISubState* subState) { subStates.push_back(NameOf(subState)); }
};

// A machine with ordinary states X, Y, S, W and popups P, Q, wired as a scene would set them.
class UISystemTest : public testing::Test {
protected:
    UISystemTest() {
        // Select works only on a state that knows its machine; one left out here would log an
        // error and change nothing, as the Orphan test shows.
        for (UIState* state : {&x, &y, &s, &w, &p, &q, &setup}) state->_system = &system;
        p.isPopUp = q.isPopUp = setup.isPopUp = true;
        t.world.LoadAssets();
        // Subscribed ahead of any listener a test adds. In the nested-request test the recorder
        // therefore notes X before the other listener asks for Y, and its list reads X, Y.
        system.onStateChanged.Subscribe(
            engine::Delegate<UIState*>::Bind<&Recorder::State>(&recorder));
        system.onSubStateChanged.Subscribe(
            engine::Delegate<UISubState*>::Bind<&Recorder::SubState>(&recorder));
    }

    UIState& State(const std::string& name) { return t.world.CreateAsset<UIState>(name); }
    // Puts the machine in the given state without notifying: `memory` is made the memorised
    // state through a popup request, then `current` is written directly.
    void Arrange(UIState* current, UIState* memory, UIState* lock) {
        // A null memory skips the popup request, so the memory is empty only if the machine has
        // not been used before; call this once, at the start of a test.
        if (memory != nullptr) {
            // For memory S: S becomes current, the popup request then memorises S and makes Setup
            // current, and the direct write below replaces Setup without touching the memory.
            system.CurrentState = memory;
            system.SetState(&setup);
        }
        system.CurrentState = current;
        // Set after the popup request, so that the lock under test plays no part in the arranging.
        system.SetLockState(lock);
        // The popup request above was announced as "Setup"; clearing leaves just what the request
        // under test causes.
        recorder.states.clear();
    }
    std::string Current() const { return NameOf(system.CurrentState.Get()); }
    std::string Memorized() const { return NameOf(system.MemorizedState()); }

    // Has to stay the first member: members are initialised in declaration order, and the
    // references below are bound to assets made from it.
    testing_support::TestWorld t;
    UISystem& system = t.world.CreateAsset<UISystem>("UISystem");
    UIState& x = State("X");
    UIState& y = State("Y");
    UIState& s = State("S");
    UIState& w = State("W");
    UIState& p = State("P");
    UIState& q = State("Q");
    // Serves Arrange alone. Named does not look it up, so no table row can ask for it.
    UIState& setup = State("Setup");
    Recorder recorder;
};

// One request of the transition table: the machine before (C, M, L), the request, and what
// must hold after.
struct Transition {
    // Becomes the suffix of the test's name, so it must be unique in the table and consist of
    // letters, digits or underscores.
    const char* name;
    const char* current;  // nullptr: empty
    const char* memory;
    const char* lock;
    const char* request;
    const char* memoryAfter;  // "none" for empty
    const char* currentAfter;
    const char* notified;  // nullptr: nobody
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Transition; failures then show the row's name.
void PrintTo(const Transition& transition, std::ostream* out) { *out << transition.name; }

class UISystemTransitions : public UISystemTest, public testing::WithParamInterface<Transition> {
protected:
    UIState* Named(const char* name) {
        if (name == nullptr) return nullptr;
        for (UIState* state : {&x, &y, &s, &w, &p, &q}) {
            if (state->Name() == name) return state;
        }
        // This does not stop the test: a mistyped name is reported and the row goes on with an
        // empty state.
        ADD_FAILURE() << "no state " << name;
        return nullptr;
    }
};

// Row PopupReplacesMemory, traced: Arrange leaves X current and S memorised with no lock;
// requesting P memorises X in place of S, makes P current and announces P once.
TEST_P(UISystemTransitions, FollowsThePopupMemoryAndLockRules) {
    const Transition& c = GetParam();
    Arrange(Named(c.current), Named(c.memory), Named(c.lock));

    system.SetState(Named(c.request));

    EXPECT_EQ(Memorized(), c.memoryAfter);
    EXPECT_EQ(Current(), c.currentAfter);
    // The whole list is compared, so an extra or repeated notification fails as well as a lacking
    // one.
    EXPECT_EQ(recorder.states, c.notified != nullptr ? Names{c.notified} : Names{});
}

// Columns are current, memory, lock, request, then memory, current and notification afterwards.
// The lock is held against the state that would become current, not the one asked for: in
// MemoryRefusedByLockIsStillConsumed the request X equals the lock, yet the machine tries to
// return to S, which the lock refuses, so P stays and the memory is gone.
INSTANTIATE_TEST_SUITE_P(
    Table, UISystemTransitions,
    testing::Values(
        // A popup remembers the state below it, also an empty one and also when refused.
        Transition{"PopupFromEmpty", nullptr, nullptr, nullptr, "P", "none", "P", "P"},
        Transition{"PopupReplacesMemory", "X", "S", nullptr, "P", "X", "P", "P"},
        Transition{"PopupThatIsTheLock", "X", nullptr, "P", "P", "X", "P", "P"},
        Transition{"PopupRefusedByLockStillRemembers", "X", nullptr, "X", "P", "X", "X", nullptr},
        Transition{"PopupRefusedByOtherLock", "W", nullptr, "X", "P", "W", "W", nullptr},
        // An ordinary request without memory.
        Transition{"OrdinaryFromOther", "W", nullptr, nullptr, "X", "none", "X", "X"},
        Transition{"OrdinaryThatIsTheLock", "W", nullptr, "X", "X", "none", "X", "X"},
        Transition{"OrdinaryRefusedByLock", "W", nullptr, "W", "X", "none", "W", nullptr},
        Transition{"CurrentAgainNotifiesAgain", "X", nullptr, nullptr, "X", "none", "X", "X"},
        // An ordinary request with memory returns to the memorised state, whatever it asked.
        Transition{"OrdinaryReturnsToMemory", "P", "S", nullptr, "X", "none", "S", "S"},
        Transition{"MemoryThatIsTheLock", "P", "S", "S", "X", "none", "S", "S"},
        Transition{"MemoryRefusedByLockIsStillConsumed", "P", "S", "X", "X", "none", "P", nullptr},
        // A popup over a popup keeps the ordinary state to return to.
        Transition{"PopupOverPopupKeepsMemory", "P", "S", nullptr, "Q", "S", "Q", "Q"},
        Transition{"SamePopupTwiceKeepsMemory", "P", "S", nullptr, "P", "S", "P", "P"},
        Transition{"PopupOverPopupWithoutMemory", "P", nullptr, nullptr, "Q", "none", "Q", "Q"},
        // An empty request changes nothing and keeps the memory.
        Transition{"EmptyRequestDoesNothing", "P", "S", nullptr, nullptr, "S", "P", nullptr}),
    [](const testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

TEST_F(UISystemTest, FromAnEmptyMachineAnOrdinaryStateIsCurrentAndNotifiedOnce) {
    x.Select();
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(recorder.states, Names{"X"});
}

TEST_F(UISystemTest, LeavingAPopupReturnsToTheStateBelowThenRequestsWorkAgain) {
    x.Select();
    p.Select();
    EXPECT_EQ(Current(), "P");
    EXPECT_EQ(Memorized(), "X");
    // The memorised X wins over the requested Y, and using it empties the memory; that is why the
    // same request succeeds the second time.
    y.Select();
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(Memorized(), "none");
    y.Select();
    EXPECT_EQ(Current(), "Y");
    EXPECT_EQ(recorder.states, (Names{"X", "P", "X", "Y"}));
}

TEST_F(UISystemTest, TwoPopupsOverEachOtherStillLeadBackToTheOrdinaryScreen) {
    x.Select();
    p.Select();
    // The current state is a popup here, so P is not memorised and X remains the state to return
    // to.
    q.Select();
    y.Select();
    EXPECT_EQ(Current(), "X");
    y.Select();
    EXPECT_EQ(Current(), "Y");
    EXPECT_EQ(recorder.states, (Names{"X", "P", "Q", "X", "Y"}));
}

TEST_F(UISystemTest, LockOnTheCurrentStateHoldsThroughAPopup) {
    x.Select();
    system.SetLockState(&x);
    // Refused by the lock without a notification, and nothing is memorised because Y is an
    // ordinary state.
    y.Select();
    // Also refused, but a popup request memorises the current state first, so X ends up both
    // current and memorised.
    p.Select();
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(Memorized(), "X");
    y.Select();  // the memorised state is the lock state, so X is selected again
    EXPECT_EQ(Current(), "X");
    EXPECT_EQ(Memorized(), "none");
    // The first X comes from before the lock, the second from returning to the memory; the two
    // refused requests left no entry.
    EXPECT_EQ(recorder.states, (Names{"X", "X"}));
    EXPECT_EQ(system.LockState(), &x);
}

TEST_F(UISystemTest, ListenerRequestingAStateRunsTheNestedRequestFirst) {
    struct Chain {
        UIState* next = nullptr;
        Names seen;
        void OnChanged(UIState* state) {
            seen.push_back("in " + state->Name());
            if (UIState* n = next) {
                // Cleared before Select, because Select raises this same event again. With next
                // still set, each nested call would request Y again without end.
                next = nullptr;
                n->Select();
            }
            seen.push_back("out " + state->Name());
        }
    } chain{&y, {}};
    system.onStateChanged.Subscribe(engine::Delegate<UIState*>::Bind<&Chain::OnChanged>(&chain));

    x.Select();
    // Y's whole notification runs inside X's, so "out X" comes last. Y still ends up current: the
    // outer request writes nothing more once its listeners return.
    EXPECT_EQ(chain.seen, (Names{"in X", "in Y", "out Y", "out X"}));
    EXPECT_EQ(recorder.states, (Names{"X", "Y"}));
    EXPECT_EQ(Current(), "Y");
}

TEST_F(UISystemTest, SetSubStateAlwaysNotifiesAlsoWithTheSameOrAnEmptyValue) {
    UISubState& a = t.world.CreateAsset<UISubState>("A");
    system.SetSubState(&a);
    system.SetSubState(&a);
    system.SetSubState(nullptr);
    EXPECT_EQ(recorder.subStates, (Names{"A", "A", "none"}));
    EXPECT_EQ(system.CurrentSubState.Get(), nullptr);
}

TEST_F(UISystemTest, ResetEmptiesStateAndMemoryButKeepsLockAndSubState) {
    UISubState& a = t.world.CreateAsset<UISubState>("A");
    system.SetSubState(&a);
    x.Select();
    // Opening a popup over X gives the machine both a current state and a memory for the reset to
    // empty.
    p.Select();
    system.SetLockState(&y);
    // Assigns into the same object, so the delegates bound to its address keep working.
    recorder = {};

    system.ResetSystem();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Memorized(), "none");
    EXPECT_EQ(system.LockState(), &y);
    EXPECT_EQ(system.CurrentSubState.Get(), &a);
    EXPECT_FALSE(system.IsInitialized());
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_TRUE(recorder.subStates.empty());
}

TEST_F(UISystemTest, StateWithoutMachineIsReportedAndChangesNothing) {
    // Created after the fixture has wired its own states, so its _system is still empty.
    UIState& orphan = State("Orphan");
    orphan.Select();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(t.Errors(), Names{": UIState Orphan has no UISystem and cannot be selected"});
}

// Initialisation, with the dispatcher the system base posts its lines through.
class UISystemInitializeTest : public UISystemTest {
protected:
    struct Ready {
        UISubState* watched = nullptr;
        // Starts at a count no check expects, so a listener that never ran cannot pass for one
        // that saw an empty list.
        std::size_t entriesWhenReady = 99;
        int raised = 0;
        void Raised() {
            ++raised;
            entriesWhenReady = watched->subBehaviours.size();
        }
    };

    // The object is inactive while the component is added, so activeSubStates is filled before the
    // component is first enabled. Enabling it puts one entry into the sub-state's subBehaviours,
    // which the Unlisted check relies on.
    UISubBehaviour& Behaviour(const std::string& name, UISubState& in) {
        engine::SceneObject& object = t.world.CreateSceneObject(name);
        object.SetActive(false);
        auto& behaviour = object.AddComponent<UISubBehaviour>();
        behaviour.activeSubStates = {&in};
        object.SetActive(true);
        return behaviour;
    }

    engine::SceneObject& dispatcherObject = t.world.CreateSceneObject("Dispatcher");
    Trelk::Systems::Utility::Dispatcher& dispatcher =
        dispatcherObject.AddComponent<Trelk::Systems::Utility::Dispatcher>();
};

TEST_F(UISystemInitializeTest, EmptiesEveryReferencedSubStateThenReportsReady) {
    UISubState& a = t.world.CreateAsset<UISubState>("A");
    UISubState& b = t.world.CreateAsset<UISubState>("B");
    UISubState& unlisted = t.world.CreateAsset<UISubState>("Unlisted");
    Behaviour("InA", a);
    Behaviour("InB", b);
    Behaviour("InUnlisted", unlisted);
    auto& referencer = t.world.CreateSceneObject("Assets").AddComponent<Trelk::AssetReferencer>();
    // Entries of other types and empty entries are skipped.
    referencer.referencedAssets = {&x, &a, nullptr, &b};
    // Watches B, the last entry of the list, so the check at the event proves that clearing got
    // past the empty and foreign entries and finished before readiness was announced.
    Ready ready{&b};
    system.onSystemInitialized.Subscribe(engine::Delegate<>::Bind<&Ready::Raised>(&ready));

    system.Initialize();
    EXPECT_TRUE(a.subBehaviours.empty());
    EXPECT_EQ(ready.raised, 1);
    EXPECT_EQ(ready.entriesWhenReady, 0u);
    // Clearing reaches just the sub-states the referencer lists; this one keeps the entry its
    // behaviour made.
    EXPECT_EQ(unlisted.subBehaviours.size(), 1u);
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(UISystemInitializeTest, WithoutAnAssetReferencerLogsTheSetUpErrorAndStillReportsReady) {
    system.Initialize();
    // A scene without a referencer is an error in the log, not a reason to stay uninitialised.
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(t.Errors(), Names{": UISystem UISystem: no AssetReferencer in the scene, so no "
                                "sub-state registry was cleared"});
}

}  // namespace
