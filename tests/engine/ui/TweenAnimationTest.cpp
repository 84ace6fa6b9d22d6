// The animation component: restart from its start, rewind then play forward, and its copies.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/Tweens.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::TweenAnimation;
using engine::TweenAnimationType;
using engine::Vector3;

// A pop on a label: scale from 1 to 1.5 over 0.5 s, linear.
class TweenAnimationTest : public testing::Test {
protected:
    // The tests count in frames of 1/60 s: 30 frames are the whole animation, and 15 frames reach
    // 1 + 0.5 * 0.5 = 1.25.
    void SetUp() override {
        pop.SetType(TweenAnimationType::Scale);
        pop.SetEndValue(1.5f);
        pop.SetDuration(0.5f);
        pop.SetEase(engine::Ease::Linear);
    }
    float Scale() const { return label.GetTransform().LocalScale().x; }

    testing_support::TestWorld t;
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    SceneObject& label = ui_test::MakeBox(t.world, "Label", canvas, {100, 40});
    TweenAnimation& pop = label.AddComponent<TweenAnimation>();
};

TEST_F(TweenAnimationTest, PlaysOnlyWhenAsked) {
    // Twice the duration passes, so an animation that started by itself would have finished and
    // changed the scale.
    t.Frames(60);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(TweenAnimationTest, RestartPlaysFromTheStartStateEachTime) {
    pop.Restart();
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);

    pop.Restart();  // half-way: back to the start, then the whole way again
    // No frame has run since the restart, so the start state must be applied within the call.
    // Starting from the current 1.25 instead would also spoil the values below.
    EXPECT_EQ(Scale(), 1.0f);
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
    t.Frames(15);
    // The end value is compared exactly, unlike the half-way ones, because the animation must land
    // on it without a rounding remainder.
    EXPECT_EQ(Scale(), 1.5f);

    pop.Restart();  // after the end too
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
}

TEST_F(TweenAnimationTest, RewindThenPlayForwardReplays) {
    pop.PlayForward();
    t.Frames(30);
    ASSERT_EQ(Scale(), 1.5f);

    pop.PlayForward();  // at the end already: nothing
    t.Frames(1);
    EXPECT_EQ(Scale(), 1.5f);
    EXPECT_FALSE(pop.IsPlaying());

    // Rewinding puts the start scale back at once and makes playing forward possible again.
    pop.Rewind();
    EXPECT_EQ(Scale(), 1.0f);
    pop.PlayForward();
    EXPECT_TRUE(pop.IsPlaying());
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
}

TEST_F(TweenAnimationTest, AFadePrefersTheCanvasGroup) {
    // Both possible fade targets sit on the label. The group must reach alpha 0 while the image
    // keeps its own alpha of 1.
    auto& group = label.AddComponent<engine::CanvasGroup>();
    auto& image = label.AddComponent<engine::Image>();
    pop.SetType(TweenAnimationType::Fade);
    pop.SetEndValue(0.0f);

    pop.Restart();
    t.Frames(30);

    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.GetColor().a, 1.0f);
}

TEST_F(TweenAnimationTest, DestroyingTheComponentStopsItDisablingDoesNot) {
    pop.Restart();
    pop.SetEnabled(false);
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);

    // The reference pop is dead after this call, so the checks read the label and the tween module
    // instead. The scale stays where the animation left it, neither finished nor rewound.
    t.world.DestroyImmediate(pop);
    t.Frames(15);
    EXPECT_NEAR(Scale(), 1.25f, 1e-4f);
    EXPECT_EQ(t.world.GetModule<engine::Tweens>().ActiveCount(), 0u);
}

TEST_F(TweenAnimationTest, ACopyKeepsTheSettingsAndCapturesItsOwnStart) {
    SceneObject& original = t.world.CreateTemplate<engine::RectTransform>("Pulse");
    original.GetTransform().SetLocalPosition({0, 10, 0});
    auto& move = original.AddComponent<TweenAnimation>();
    move.SetEndPosition({0, 30, 0});
    move.SetDuration(0.25f);
    move.SetDelay(0.5f);

    // The copy captures (0, 10, 0) as its start here, so the move to (0, 20, 0) below is undone by
    // Restart, even before the delay has passed.
    auto& copy = t.world.Instantiate(move, &canvas.GetTransform());
    copy.GetTransform().SetLocalPosition({0, 20, 0});  // after its start state was captured
    copy.Restart();

    EXPECT_EQ(copy.EndPosition(), (Vector3{0, 30, 0}));
    EXPECT_EQ(copy.GetEase(), engine::kDefaultEase);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{0, 10, 0}));
    // 30 frames use up the delay of 0.5 s, and the next 15 cover the 0.25 s of movement.
    t.Frames(30);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{0, 10, 0}));  // still in its delay
    t.Frames(15);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), (Vector3{0, 30, 0}));
}

}  // namespace
