#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/TweenAnimation.h"
#include "engine/ui/Tweens.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ScreenScene.h"
#include "ui/Behaviours/UIAnimateable.h"
#include "ui/Behaviours/UIBehaviour_Component.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using screens_test::Machine;
using screens_test::ScreenSettings;
using Trelk::Systems::UI::UIBehaviour_Component;
using Screen = screens_test::Screen<>;

// Half a transition of 0.5 s, and all of it, in frames of 1/60 s.
constexpr int kHalf = 15;
constexpr int kWhole = 30;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

// Counts the screen's two notifications.
struct Notifications {
    int opened = 0;
    int closed = 0;
    void Open() { ++opened; }
    void Close() { ++closed; }
    void Follow(UIBehaviour& behaviour) {
        behaviour.onOpen.Subscribe(engine::Delegate<>::Bind<&Notifications::Open>(this));
        behaviour.onClose.Subscribe(engine::Delegate<>::Bind<&Notifications::Close>(this));
    }
};

class UIBehaviourTest : public testing::Test {
protected:
    SceneObject& Child(const char* name, SceneObject& parent) {
        return screens_test::UiChild(t.world, name, parent);
    }
    // Opens the screen for X, lets the opening end, then closes it and runs 10 frames of the
    // closing.
    void OpenThenCloseFor10Frames() {
        m.x.Select();
        t.Frames(kWhole);
        m.y.Select();
        t.Frames(10);
    }

    testing_support::TestWorld t;
    Machine m{t.world};
};

// ----- the transition types -----

struct TransitionCase {
    const char* name;
    TransitionType type;
    Vector3 hidden;  // for a screen 800 units high
};

void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }

class UIBehaviourTransitions : public UIBehaviourTest,
                               public testing::WithParamInterface<TransitionCase> {};

TEST_P(UIBehaviourTransitions, PositionsAlphaAndScaleAtOpenMidwayAndClose) {
    const TransitionCase& c = GetParam();
    const bool fade = c.type == TransitionType::Fade;
    const bool scale = c.type == TransitionType::Scale;
    Screen s(t.world, m.system, "Screen", {{&m.x}, c.type});
    s.Show();
    t.Frames(1);
    ExpectNear(s.Position(), c.hidden, "closed from its first frame");

    m.x.Select();
    ExpectNear(s.Position(), fade ? Vector3{} : c.hidden, "opening begins");
    t.Frames(kHalf);
    ExpectNear(s.Position(), fade ? Vector3{} : c.hidden * 0.5f, "opening midway");
    EXPECT_NEAR(s.Alpha(), 0.5f, 1e-3f);
    t.Frames(kWhole - kHalf);
    ExpectNear(s.Position(), {}, "open");
    EXPECT_EQ(s.Alpha(), 1.0f);
    EXPECT_EQ(s.Scale(), Vector3::One());

    m.y.Select();
    ExpectNear(s.Position(), fade ? c.hidden : Vector3{}, "closing begins");
    t.Frames(kHalf);
    ExpectNear(s.Position(), fade ? c.hidden : -c.hidden * 0.5f, "closing midway");
    // A dissolve fades with the default ease (quick at first); the others keep alpha 1 until
    // the cut at the end.
    EXPECT_NEAR(s.Alpha(), c.type == TransitionType::Dissolve ? 0.25f : 1.0f, 1e-3f);
    EXPECT_NEAR(s.Scale().x, scale ? 0.5f : 1.0f, 1e-3f);
    t.Frames(kWhole - kHalf - 1);
    EXPECT_GT(s.Alpha(), 0.0f);
    t.Frames(1);
    ExpectNear(s.Position(), c.hidden, "closed and parked on its own side");
    EXPECT_EQ(s.Alpha(), 0.0f);
    EXPECT_EQ(s.Scale().x, scale ? 0.0f : 1.0f);

    // The scale of a reopening starts where the closing left it.
    m.x.Select();
    t.Frames(kHalf);
    EXPECT_NEAR(s.Scale().x, scale ? 0.5f : 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Types, UIBehaviourTransitions,
    testing::Values(TransitionCase{"FromLeft", TransitionType::FromLeft, {-4096, 0, 0}},
                    TransitionCase{"FromRight", TransitionType::FromRight, {4096, 0, 0}},
                    TransitionCase{"FromBottom", TransitionType::FromBottom, {0, -801, 0}},
                    TransitionCase{"FromTop", TransitionType::FromTop, {0, 801, 0}},
                    TransitionCase{"Dissolve", TransitionType::Dissolve, {-2048, 0, 0}},
                    TransitionCase{"Scale", TransitionType::Scale, {-2048, 0, 0}},
                    TransitionCase{"Fade", TransitionType::Fade, {-2048, 0, 0}}),
    testing_support::CaseName{});

// ----- opening, closing and the notifications -----

TEST_F(UIBehaviourTest, OpensForItsStatesClosesForOtherOrdinaryOnesAndIgnoresOtherPopups) {
    Screen a(t.world, m.system, "A", {{&m.x, &m.y}});
    Screen b(t.world, m.system, "B", {{&m.p}});
    a.Show();
    b.Show();
    Notifications na, nb;
    na.Follow(a.behaviour);
    nb.Follow(b.behaviour);

    m.x.Select();
    EXPECT_EQ(na.opened, 1);
    EXPECT_TRUE(a.behaviour._isOpen);
    EXPECT_EQ(a.Open(), "X");

    m.y.Select();  // another state of the same screen: nothing changes
    EXPECT_EQ(na.opened, 1);
    EXPECT_EQ(a.Open(), "X");

    m.q.Select();  // a popup not its own leaves it open
    EXPECT_EQ(a.Open(), "X");
    EXPECT_EQ(na.closed, 0);
    m.z.Select();  // leaves the popup: the machine returns to Y
    EXPECT_EQ(a.Open(), "X");

    m.z.Select();
    EXPECT_EQ(na.closed, 1);
    EXPECT_FALSE(a.behaviour._isOpen);
    EXPECT_EQ(a.Open(), "closed");

    m.p.Select();  // a popup that is its own opens like an ordinary state
    EXPECT_EQ(nb.opened, 1);
    EXPECT_EQ(b.Open(), "P");
    EXPECT_EQ(na.opened, 1);
}

TEST_F(UIBehaviourTest, NotificationsGoOutAfterTheAnimationsStartedAndBeforeTheStateIsKept) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    s.Show();
    t.Frames(1);
    struct Probe {
        Screen* screen;
        std::vector<std::string> seen;
        void Open() {
            const auto& tweens = screen->object.GetWorld().GetModule<engine::Tweens>();
            seen.push_back(std::to_string(tweens.ActiveCount()) + " tweens, " + screen->Open());
        }
    } probe{&s, {}};
    s.behaviour.onOpen.Subscribe(engine::Delegate<>::Bind<&Probe::Open>(&probe));
    m.x.Select();
    // The move and the fade have started; the state the screen is open for is set after.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"2 tweens, closed"}));
    EXPECT_EQ(s.Open(), "X");
}

TEST_F(UIBehaviourTest, StartingLookComesFromTheScene) {
    Screen closed(t.world, m.system, "Closed", {{&m.x}});
    Screen open(t.world, m.system, "Open", {{&m.x}, TransitionType::FromLeft, 0.5f, 800, true});
    open.content.GetTransform().SetLocalPosition({10, 20, 0});
    closed.Show();
    open.Show();
    t.Frames(1);
    ExpectNear(closed.Position(), {-4096, 0, 0}, "a closed screen hides at once");
    ExpectNear(open.Position(), {10, 20, 0}, "an open one stays where the scene put it");
    EXPECT_EQ(open.Alpha(), 1.0f);  // the alpha is never touched at start
    EXPECT_EQ(closed.Alpha(), 0.0f);
}

// ----- marked children and screen components -----

TEST_F(UIBehaviourTest, MarkedChildrenPopInOneAfterAnotherAndRestartTheirAnimation) {
    Screen s(t.world, m.system, "Screen", {{&m.x}, TransitionType::FromLeft, 0.3f});
    std::vector<SceneObject*> marked;
    for (int i = 0; i < 5; ++i) {
        marked.push_back(&Child(("Item" + std::to_string(i)).c_str(), s.content));
        marked.back()->AddComponent<UIAnimateable>();
    }
    auto& animation = marked[0]->AddComponent<engine::TweenAnimation>();
    animation.SetEndPosition({0, 50, 0});
    animation.SetDuration(0.1f);
    animation.SetEase(engine::Ease::Linear);
    SceneObject& hiddenBranch = Child("Hidden", s.content);
    SceneObject& hiddenMarked = Child("HiddenItem", hiddenBranch);
    hiddenMarked.AddComponent<UIAnimateable>();
    hiddenBranch.SetActive(false);
    s.Show();
    t.Frames(1);
    auto scale = [&](int i) { return marked[i]->GetTransform().LocalScale().x; };

    m.x.Select();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scale(i), 0.0f);
    t.Frames(6);  // 0.1 s: the last one starts growing now
    EXPECT_NEAR(scale(0), 1.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(scale(4), 0.0f, 1e-3f);
    t.Frames(6);  // 0.2 s
    EXPECT_NEAR(scale(0), 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(scale(1), 0.175f / 0.3f, 1e-3f);
    EXPECT_NEAR(scale(4), 1.0f / 3.0f, 1e-3f);
    EXPECT_EQ(marked[0]->GetTransform().LocalPosition().y, 0.0f);  // not played yet

    t.Frames(12);  // 0.4 s: all grown; the first one's animation ran 0.1 s after its growth
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scale(i), 1.0f);
    EXPECT_NEAR(marked[0]->GetTransform().LocalPosition().y, 50.0f, 1e-3f);

    // Marked children that were inactive at the first opening are never popped in.
    hiddenBranch.SetActive(true);
    m.y.Select();
    t.Frames(30);
    m.x.Select();
    EXPECT_EQ(scale(0), 0.0f);
    EXPECT_EQ(hiddenMarked.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UIBehaviourTest, ScreenComponentsBelowInactiveObjectsAreCalledAndDestroyedEntriesSkipped) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    SceneObject& inactive = Child("Inactive", s.content);
    auto& below = Child("Part", inactive).AddComponent<UIBehaviour_Component>();
    auto& gone = Child("Gone", s.content).AddComponent<UIBehaviour_Component>();
    SceneObject& goneMarked = Child("GoneItem", s.content);
    goneMarked.AddComponent<UIAnimateable>();
    auto& own = s.object.AddComponent<UIBehaviour_Component>();
    inactive.SetActive(false);
    s.Show();

    m.x.Select();
    EXPECT_TRUE(below.isActive);
    EXPECT_TRUE(own.isActive);
    m.y.Select();
    EXPECT_FALSE(below.isActive);

    // Both lists were filled before these were destroyed; the next transitions skip them.
    t.world.DestroyImmediate(gone.GetSceneObject());
    t.world.DestroyImmediate(goneMarked);
    m.x.Select();
    t.Frames(kWhole);
    EXPECT_TRUE(below.isActive);
    EXPECT_EQ(s.Alpha(), 1.0f);
    EXPECT_TRUE(t.Errors().empty());
}

// ----- set-up errors and transitions that overlap -----

TEST_F(UIBehaviourTest, StateChangeBeforeTheFirstFrameSetsTheContentUpThere) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    s.Show();
    m.x.Select();  // before Start
    ExpectNear(s.Position(), {-4096, 0, 0}, "opening begins from the hidden position");
    t.Frames(1);  // Start must not park the content again
    EXPECT_GT(s.Position().x, -4096.0f + 1.0f);
    t.Frames(kWhole);
    ExpectNear(s.Position(), {}, "open");
    EXPECT_EQ(s.Open(), "X");
}

TEST_F(UIBehaviourTest, ScreenWithoutContentIgnoresStateChangesAndSaysSoOnce) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    s.content.SetName("Body");
    s.Show();
    Notifications n;
    n.Follow(s.behaviour);
    t.Frames(1);
    m.x.Select();
    m.y.Select();
    m.x.Select();
    EXPECT_EQ(n.opened, 0);
    EXPECT_FALSE(s.behaviour._isOpen);
    EXPECT_EQ(s.Open(), "closed");
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{
                              ": UIBehaviour on Screen has no direct child named Content; it "
                              "ignores state changes"}));
}

TEST_F(UIBehaviourTest, ScreenWithoutMachineHearsNothing) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    s.behaviour.uiSystem = nullptr;
    s.Show();
    m.x.Select();
    EXPECT_EQ(s.Open(), "closed");
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{": UIBehaviour on Screen has no UISystem to "
                                                    "follow"}));
}

TEST_F(UIBehaviourTest, ScreenDestroyedDuringItsClosingIsNeverTouchedAgain) {
    Screen s(t.world, m.system, "Screen", {{&m.x}, TransitionType::Dissolve});
    s.Show();
    OpenThenCloseFor10Frames();
    t.world.Destroy(s.object);
    t.Frames(kWhole);  // the moves' callbacks and the alpha step would fall due in here
    EXPECT_EQ(t.world.GetModule<engine::Tweens>().ActiveCount(), 0u);
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(UIBehaviourTest, BehaviourDestroyedDuringItsClosingLeavesItsObjectAlone) {
    Screen s(t.world, m.system, "Screen", {{&m.x}});
    s.Show();
    OpenThenCloseFor10Frames();
    t.world.DestroyImmediate(s.behaviour);
    t.Frames(kWhole);
    // The move still ends on its own target, but neither the parking nor the alpha cut runs.
    ExpectNear(s.Position(), {4096, 0, 0}, "where the move ended");
    EXPECT_EQ(s.Alpha(), 1.0f);
}

class UIBehaviourOverlaps : public UIBehaviourTest,
                            public testing::WithParamInterface<TransitionCase> {};

TEST_P(UIBehaviourOverlaps, ReopeningDuringTheClosingEndsOpenAndTheReverseEndsClosed) {
    const TransitionCase& c = GetParam();
    Screen s(t.world, m.system, "Screen", {{&m.x}, c.type});
    s.Show();
    m.x.Select();
    t.Frames(kWhole);

    engine::Tweens& tweens = t.world.GetModule<engine::Tweens>();
    const bool fade = c.type == TransitionType::Fade;
    const bool scale = c.type == TransitionType::Scale;
    const bool dissolve = c.type == TransitionType::Dissolve;
    m.y.Select();
    t.Frames(10);
    m.x.Select();
    // Only the reopening runs: its move (none for Fade), its fade and its scale (Scale only);
    // the closing's tweens and its alpha step are gone.
    EXPECT_EQ(tweens.ActiveCount(), (fade ? 1u : 2u) + (scale ? 1u : 0u));
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), 0u);
    t.Frames(2 * kWhole);  // long past the closing's alpha step and the ends of its tweens
    ExpectNear(s.Position(), {}, "shown");
    EXPECT_EQ(s.Alpha(), 1.0f);
    EXPECT_EQ(s.Scale(), Vector3::One());
    EXPECT_EQ(s.Open(), "X");

    m.y.Select();
    t.Frames(kWhole);
    m.x.Select();
    t.Frames(10);
    m.y.Select();
    EXPECT_EQ(tweens.ActiveCount(), (fade ? 0u : 1u) + (scale || dissolve ? 1u : 0u));
    t.Frames(2 * kWhole);
    ExpectNear(s.Position(), c.hidden, "hidden");
    EXPECT_EQ(s.Alpha(), 0.0f);
    EXPECT_EQ(s.Scale().x, scale ? 0.0f : 1.0f);
    EXPECT_EQ(s.Open(), "closed");
}

INSTANTIATE_TEST_SUITE_P(
    Types, UIBehaviourOverlaps,
    testing::Values(TransitionCase{"FromLeft", TransitionType::FromLeft, {-4096, 0, 0}},
                    TransitionCase{"Dissolve", TransitionType::Dissolve, {-2048, 0, 0}},
                    TransitionCase{"Scale", TransitionType::Scale, {-2048, 0, 0}},
                    TransitionCase{"Fade", TransitionType::Fade, {-2048, 0, 0}}),
    testing_support::CaseName{});

}  // namespace
