#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "tests/ui/ScreenScene.h"
#include "ui/Behaviours/UIMenuBehaviourFader.h"

namespace {

using engine::Image;
using engine::SceneObject;
using screens_test::Machine;
using Trelk::Systems::UI::UIMenuBehaviourFader;
using Screen = screens_test::Screen<>;

// 0.33 s of fading in frames of 1/60 s: the fade completes in the 20th frame.
constexpr int kFadeFrames = 20;

// A screen for X whose content holds the backdrop: a transparent image that passes touches,
// with the fader on it; a second screen for Y for the override cases.
class UIMenuBehaviourFaderTest : public testing::Test {
protected:
    UIMenuBehaviourFaderTest() {
        image.SetColor({0.1f, 0.2f, 0.3f, 0.0f});
        image.SetRaycastTarget(false);
        screen.Show();
        other.Show();
    }

    float Alpha() const { return image.GetColor().a; }

    testing_support::TestWorld t;
    Machine m{t.world};
    Screen screen{t.world, m.system, "Screen", {{&m.x}}};
    Screen other{t.world, m.system, "Other", {{&m.y}}};
    SceneObject& backdrop = t.world.CreateSceneObject<engine::RectTransform>(
        "Backdrop", &screen.content.GetTransform());
    UIMenuBehaviourFader& fader = backdrop.AddComponent<UIMenuBehaviourFader>();
    Image& image = *backdrop.GetComponent<Image>();
};

TEST_F(UIMenuBehaviourFaderTest, OpeningCatchesTouchesAtOnceAndDarkensIn033Seconds) {
    m.x.Select();
    EXPECT_TRUE(image.RaycastTarget());
    t.Frames(kFadeFrames - 1);
    EXPECT_GT(Alpha(), 0.4f);
    EXPECT_LT(Alpha(), 0.5f);
    t.Frames(1);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(image.GetColor().b, 0.3f);  // only the alpha fades
}

TEST_F(UIMenuBehaviourFaderTest, ClosingKeepsCatchingTouchesUntilItsFadeHasCompleted) {
    fader._darkAlpha = 0.8f;
    m.x.Select();
    t.Frames(kFadeFrames);
    EXPECT_EQ(Alpha(), 0.8f);

    m.y.Select();
    t.Frames(kFadeFrames - 1);
    EXPECT_TRUE(image.RaycastTarget());
    EXPECT_GT(Alpha(), 0.0f);
    t.Frames(1);
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(UIMenuBehaviourFaderTest, OpeningDuringTheClosingFadeDoesNotStopIt) {
    m.x.Select();
    t.Frames(kFadeFrames);
    m.y.Select();
    t.Frames(6);
    m.x.Select();
    EXPECT_TRUE(image.RaycastTarget());
    t.Frames(kFadeFrames - 6);
    // The closing fade has completed: its callback still lets touches through.
    EXPECT_FALSE(image.RaycastTarget());
    t.Frames(6);
    EXPECT_EQ(Alpha(), 0.5f);  // the opening fade, started last, ends last
}

TEST_F(UIMenuBehaviourFaderTest, OverrideFollowsTheGivenScreenAndNeverItsAncestor) {
    backdrop.SetActive(false);
    fader._overrideBehaviour = true;
    fader._overridenBehaviour = &other.behaviour;
    backdrop.SetActive(true);

    m.x.Select();  // the ancestor opens
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(screen.behaviour.onOpen.Count(), 0u);
    m.y.Select();  // the given one opens
    EXPECT_TRUE(image.RaycastTarget());

    // An override without a screen follows nothing at all.
    backdrop.SetActive(false);
    fader._overridenBehaviour = nullptr;
    backdrop.SetActive(true);
    EXPECT_EQ(screen.behaviour.onOpen.Count(), 0u);
    EXPECT_EQ(other.behaviour.onOpen.Count(), 0u);
}

TEST_F(UIMenuBehaviourFaderTest, EnablingAgainSubscribesOnceAndDisablingLeavesTheSameScreen) {
    fader.SetEnabled(false);
    m.x.Select();  // heard by nobody
    EXPECT_FALSE(image.RaycastTarget());
    m.y.Select();
    fader.SetEnabled(true);
    EXPECT_EQ(screen.behaviour.onOpen.Count(), 1u);
    EXPECT_EQ(screen.behaviour.onClose.Count(), 1u);
    const std::size_t before = t.world.GetModule<engine::Tweens>().ActiveCount();
    screen.behaviour.onOpen.Raise();
    EXPECT_EQ(t.world.GetModule<engine::Tweens>().ActiveCount(), before + 1);  // one fade

    // The fields change while enabled; disabling still leaves the screen it joined.
    fader._overrideBehaviour = true;
    fader._overridenBehaviour = &other.behaviour;
    fader.SetEnabled(false);
    EXPECT_EQ(screen.behaviour.onOpen.Count(), 0u);
    EXPECT_EQ(screen.behaviour.onClose.Count(), 0u);
    fader.SetEnabled(true);
    EXPECT_EQ(other.behaviour.onOpen.Count(), 1u);
}

TEST_F(UIMenuBehaviourFaderTest, FaderDestroyedDuringTheClosingFadeIsNotCalledBack) {
    m.x.Select();
    t.Frames(kFadeFrames);
    m.y.Select();
    t.Frames(5);
    t.world.DestroyImmediate(fader);
    t.Frames(kFadeFrames);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(image.RaycastTarget());  // the callback belonged to the fader
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
