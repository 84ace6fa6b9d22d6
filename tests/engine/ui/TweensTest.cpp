// Tweens on the World's scaled clock, stepped at 1/60 s: values on the way, completion,
// delays, kills, lost targets and several tweens on one property.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweens.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Delegate;
using engine::Ease;
using engine::Image;
using engine::SceneObject;
using engine::TweenHandle;
using engine::Vector3;

// Checks the easing curves first, then drives the Tweens module through a test World one frame at
// a time and reads the animated properties back. The tween tests share a fixture that puts an
// image, a canvas group and a transform on one box, so a tween on one property can be told apart
// from its neighbours. A test starts tweens, advances whole frames of 1/60 s, then compares
// values, the active count and what the completion callbacks recorded. The order in which tweens
// are made matters throughout: a step writes them in that order and raises a completion in its
// place between the writes.
struct EaseCase {
    Ease ease;
    float atQuarter;
    float atThreeQuarters;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

// Both ends are checked for each curve, because a tween has to leave from its start value and land
// on its end value whatever the ease.
TEST_P(EaseTest, MapsProgressOntoTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0.25f), c.atQuarter);
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0.75f), c.atThreeQuarters);
    EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         testing::Values(EaseCase{Ease::Linear, 0.25f, 0.75f},
                                         EaseCase{Ease::InQuad, 0.0625f, 0.5625f},
                                         EaseCase{Ease::OutQuad, 0.4375f, 0.9375f},
                                         EaseCase{Ease::InOutQuad, 0.125f, 0.875f},
                                         EaseCase{Ease::InCubic, 0.015625f, 0.421875f},
                                         EaseCase{Ease::OutCubic, 0.578125f, 0.984375f},
                                         EaseCase{Ease::InOutCubic, 0.0625f, 0.9375f}),
                         [](const auto& info) {
                             // The suffix must be unique within the suite, so each ease may appear
                             // in the list above once.
                             return "Ease" + std::to_string(static_cast<int>(info.param.ease));
                         });

// Members are initialised in declaration order and each reference binds to something above it, so
// the world must stay first and the box must precede its components. The box is centred on its
// parent, which is why the tests can count on a local position starting at 0.
class TweensTest : public testing::Test {
public:  // read by the property cases below
    testing_support::TestWorld t;
    engine::Tweens& tweens = t.world.GetModule<engine::Tweens>();
    SceneObject& canvas = ui_test::MakeCanvas(t.world);
    SceneObject& box = ui_test::MakeBox(t.world, "Box", canvas, {100, 100});
    Image& image = box.AddComponent<Image>();
    engine::CanvasGroup& group = box.AddComponent<engine::CanvasGroup>();
    engine::Transform& transform = box.GetTransform();
};

// One kind of tween: how to start it towards its end value and how to read its property as a
// single number (x of a position or scale).
struct PropertyCase {
    const char* name;
    // Takes the fixture as an argument because the cases are built before any test object exists.
    std::function<TweenHandle(TweensTest&)> start;
    std::function<float(TweensTest&)> read;
    // The value the property already has when the tween starts. The test doesn't set it from here,
    // so it must match the fixture's initial state.
    float from;
    float to;
};

// Adds only the parameter interface to the fixture; TestWithParam would bring in testing::Test a
// second time.
class PropertyTest : public TweensTest, public testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTest, MovesFromTheCurrentValueToTheEndOverTheDuration) {
    const PropertyCase& c = GetParam();
    // Gives red and blue values of their own, so a fade that touched them would show, and sets the
    // alpha of 1 that the image case starts from.
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    c.start(*this).SetEase(Ease::Linear);  // 0.5 s: 30 frames

    t.Frames(15);
    EXPECT_NEAR(c.read(*this), (c.from + c.to) / 2, 1e-4f);
    // Frame 29 must still be short of the end and frame 30 exactly on it, which pins the
    // completion to a single frame. The end is compared without tolerance: the last write has to
    // be the end value itself.
    t.Frames(14);
    EXPECT_NE(c.read(*this), c.to);
    t.Frames(1);
    EXPECT_EQ(c.read(*this), c.to);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(image.GetColor().r, 0.2f);  // a fade changes the alpha only
    EXPECT_EQ(image.GetColor().b, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, PropertyTest,
    testing::Values(
        PropertyCase{"LocalPosition",
                     [](TweensTest& s) {
                         return s.tweens.MoveLocal(s.transform, {-40, 8, 0}, 0.5f);
                     },
                     [](TweensTest& s) { return s.transform.LocalPosition().x; }, 0.0f, -40.0f},
        PropertyCase{"UniformScale",
                     [](TweensTest& s) { return s.tweens.ScaleUniform(s.transform, 3, 0.5f); },
                     [](TweensTest& s) { return s.transform.LocalScale().y; }, 1.0f, 3.0f},
        PropertyCase{"CanvasGroupAlpha",
                     [](TweensTest& s) { return s.tweens.FadeAlpha(s.group, 0.0f, 0.5f); },
                     [](TweensTest& s) { return s.group.Alpha(); }, 1.0f, 0.0f},
        PropertyCase{"ImageAlpha",
                     [](TweensTest& s) { return s.tweens.FadeAlpha(s.image, 0.5f, 0.5f); },
                     [](TweensTest& s) { return s.image.GetColor().a; }, 1.0f, 0.5f}),
    testing_support::CaseName{});

TEST_F(TweensTest, CompletesOnTheFrameItsDurationEndsAndCallsBackOnce) {
    struct Seen {
        const engine::World& world;
        int completions = 0;
        uint64_t inFrame = 0;
    } seen{t.world};
    TweenHandle fade = tweens.FadeAlpha(image, 0.0f, 0.33f);  // the default ease
    fade.OnComplete(Delegate<>::Bind(&box, [&seen] {
        ++seen.completions;
        // While the callback runs, the clock still counts only the frames before this one: 19
        // during the twentieth.
        seen.inFrame = seen.world.GetClock().FrameCount() + 1;
    }));

    // Ten frames more than the fade needs, so a second call would be counted.
    t.Frames(30);

    EXPECT_EQ(seen.completions, 1);
    EXPECT_EQ(seen.inFrame, 20u);  // 19.8 frames of 1/60 s
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweensTest, ADelayedTweenReadsItsStartWhenItBegins) {
    TweenHandle grow = tweens.ScaleUniform(transform, 1, 0.1f);
    grow.SetDelay(0.1f).SetEase(Ease::Linear);
    // Set after the tween was made. Had the start been read at creation, the scale would run from
    // 1 to 1 and the half-way check below would see 1 instead of 0.5.
    transform.SetLocalScale({0, 0, 0});

    t.Frames(6);  // the delay is over at 6/60 s: the tween begins, at its start value
    EXPECT_EQ(transform.LocalScale(), (Vector3{0, 0, 0}));
    t.Frames(3);
    EXPECT_NEAR(transform.LocalScale().x, 0.5f, 1e-4f);
    t.Frames(3);
    EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(grow.IsActive());
}

TEST_F(TweensTest, KilledTweensStopWhereTheyAreWithoutACallback) {
    bool called = false;
    // Bound to the box, which stays alive throughout, so a missing call can't be put down to a
    // lost owner.
    auto onComplete = Delegate<>::Bind(&box, [&called] { called = true; });
    TweenHandle move = tweens.MoveLocal(transform, {100, 0, 0}, 1.0f).OnComplete(onComplete);
    tweens.FadeAlpha(group, 0.0f, 1.0f).OnComplete(onComplete);
    tweens.FadeAlpha(image, 0.0f, 1.0f).OnComplete(onComplete);
    t.Frames(10);

    move.Kill();
    move.Kill();  // again: ignored
    // Matches by the component given, not by its object: the image's fade sits on the same box and
    // goes on running.
    EXPECT_EQ(tweens.KillTweensOf(group), 1u);
    const float x = transform.LocalPosition().x;
    const float alpha = group.Alpha();
    // With the first 10 this makes 80 frames, or 1.33 s, past the end of the 1 s tweens. A killed
    // tween that was still running would have moved its value by then.
    t.Frames(70);

    EXPECT_EQ(transform.LocalPosition().x, x);
    EXPECT_EQ(group.Alpha(), alpha);
    EXPECT_EQ(image.GetColor().a, 0.0f);  // the image's fade was not its target's
    EXPECT_TRUE(called);
    called = false;
    TweenHandle{}.Kill();  // an empty handle
    EXPECT_FALSE(called);
}

TEST_F(TweensTest, ADestroyedTargetEndsItsTweensSilently) {
    bool called = false;
    // The callback belongs to the canvas, which survives, so its silence is due to the lost target
    // and not to a lost owner.
    tweens.FadeAlpha(image, 0.0f, 0.5f).OnComplete(Delegate<>::Bind(&canvas, [&called] {
        called = true;
    }));
    tweens.MoveLocal(transform, {5, 5, 5}, 0.5f);
    t.Frames(3);

    t.world.Destroy(box);
    t.Frames(60);

    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(TweensTest, TheTweenMadeLastWinsAndEndsLast) {
    // An image fader's open and close in one frame: both fades run; the later one decides.
    tweens.FadeAlpha(image, 0.5f, 0.33f);
    // Both fades start from alpha 1. After 10 frames this one has covered 0.1667 / 0.33 of its
    // way, giving about 0.495.
    tweens.FadeAlpha(image, 0.0f, 0.33f).SetEase(Ease::Linear);
    t.Frames(10);
    EXPECT_NEAR(image.GetColor().a, 1.0f - 10.0f / 60.0f / 0.33f, 1e-4f);
    // Both fades end in frame 20. The earlier one writes 0.5 and this one then writes 0 over it,
    // so the result depends on the order of creation.
    t.Frames(10);
    EXPECT_EQ(image.GetColor().a, 0.0f);
}

TEST_F(TweensTest, ACompletionSeesTheTweensMadeBeforeItWrittenAndTheLaterOnesNotYet) {
    // Made before, after and in between, each on a different kind of property.
    tweens.FadeAlpha(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    struct Seen {
        Image& image;
        engine::Transform& transform;
        // Starts outside the range the fade can produce, so a callback that never ran fails the
        // check.
        float alpha = -1.0f;
        float x = -1.0f;
    } seen{image, transform};
    tweens.FadeAlpha(group, 0.0f, 0.1f).OnComplete(Delegate<>::Bind(&box, [&seen] {
        seen.alpha = seen.image.GetColor().a;
        seen.x = seen.transform.LocalPosition().x;
    }));
    // Covers one unit a frame, so a write made too early would read 6 in the callback instead of
    // 5.
    tweens.MoveLocal(transform, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);

    t.Frames(6);  // the fade of the group completes at 0.1 s

    EXPECT_NEAR(seen.alpha, 1.0f - 6.0f / 60.0f, 1e-4f);  // written in this frame
    EXPECT_NEAR(seen.x, 5.0f, 1e-4f);                     // still the last frame's
    EXPECT_NEAR(transform.LocalPosition().x, 6.0f, 1e-4f);
}

TEST_F(TweensTest, ACompletionCallbackActsOnLaterTweensBeforeTheyWrite) {
    // The handles are filled in after the callback is bound, so it holds this struct by reference.
    // The struct must outlive the frames that can run the callback.
    struct Later {
        TweenHandle move;
        TweenHandle scale;
        TweenHandle fade;
    } later;
    bool scaled = false;
    tweens.FadeAlpha(group, 0.0f, 0.1f).OnComplete(Delegate<>::Bind(&box, [&later] {
        later.move.Kill();
        // A delay counts from the tween's creation, so a tween already under way goes back to
        // waiting and later starts again from the value it has reached.
        later.scale.SetDelay(1.0f);  // was to complete in this frame too
        later.fade.SetDelay(0.0f);   // over since 0.05 s: completes in this frame
    }));
    later.move = tweens.MoveLocal(transform, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);
    later.scale = tweens.ScaleUniform(transform, 2.0f, 0.1f)
                      .SetEase(Ease::Linear)
                      .OnComplete(Delegate<>::Bind(&box, [&scaled] { scaled = true; }));
    // Waiting time counts as elapsed time. Once the delay drops to 0 in frame 6, 0.1 s have passed
    // against a duration of 0.05 s, so the fade ends at once.
    later.fade = tweens.FadeAlpha(image, 0.0f, 0.05f).SetDelay(10.0f);

    t.Frames(6);
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_FALSE(later.fade.IsActive());
    EXPECT_NEAR(transform.LocalPosition().x, 5.0f, 1e-4f);  // killed before its write
    EXPECT_FALSE(later.move.IsActive());
    EXPECT_FALSE(scaled);
    // Five of the six frames were written: 1 + 5/6 = 1.833. The sixth write would have completed
    // the tween.
    EXPECT_NEAR(transform.LocalScale().x, 1.0f + 5.0f / 6.0f, 1e-4f);

    t.Frames(60);  // the delay is over at 1 s: from where it stood to 2 by 1.1 s
    EXPECT_TRUE(scaled);
    EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweensTest, AHandleKeepsNamingItsTweenWhileOthersEnd) {
    TweenHandle first = tweens.FadeAlpha(group, 0.75f, 1.0f);
    TweenHandle second = tweens.FadeAlpha(group, 0.75f, 1.0f);
    TweenHandle third = tweens.FadeAlpha(group, 0.25f, 1.0f);
    TweenHandle last = tweens.FadeAlpha(group, 0.5f, 1.0f);
    second.Kill();
    t.Frames(1);  // the step drops the killed tween; the later ones move up

    // No step follows before the checks below, so a killed tween must stop counting as active
    // immediately, even while it is still stored.
    third.Kill();
    // Changes the ease after a frame has run. The value is worked out from the elapsed time at
    // each step, so after 30 frames it lies on the linear curve as if it had been linear from the
    // start.
    last.SetEase(Ease::Linear);

    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(third.IsActive());
    EXPECT_TRUE(last.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    t.Frames(29);
    EXPECT_NEAR(group.Alpha(), 1.0f - 0.5f * 0.5f, 1e-4f);  // the last one's, linear
    t.Frames(30);
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, UiMovesOfObjectsUnderDifferentParentsEachUseTheirParentsRectangle) {
    // Seen from the parent's centre, the lower-left corner is (-100, -50) here and (-50, -200) in
    // the tall box.
    SceneObject& wide = ui_test::MakeBox(t.world, "Wide", canvas, {200, 100});
    SceneObject& tall = ui_test::MakeBox(t.world, "Tall", canvas, {100, 400});
    // Anchored at the parent's lower-left corner, so the parent's size decides the placement.
    auto child = [&](SceneObject& parent, const char* name) -> engine::RectTransform& {
        engine::RectTransform& rect =
            ui_test::RectOf(ui_test::MakeBox(t.world, name, parent, {10, 10}));
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        return rect;
    };
    engine::RectTransform& a = child(wide, "A");
    engine::RectTransform& b = child(tall, "B");
    // Returns to the first parent after the tall one. If the tall box's rectangle were still in
    // use, the y below would come out as -5 + 200 instead of -5 + 50 = 45.
    engine::RectTransform& c = child(wide, "C");
    for (engine::RectTransform* rect : {&a, &b, &c}) {
        tweens.MoveLocal(*rect, {20, 40, 0}, 0.5f).SetEase(Ease::Linear);
    }

    t.Frames(15);  // half way from the parent's lower-left corner, where each started

    // The anchored position is the local one seen from the parent's lower-left corner.
    EXPECT_NEAR(a.LocalPosition().x, (-100.0f + 20.0f) / 2, 1e-3f);
    EXPECT_NEAR(a.AnchoredPosition().x, (-100.0f + 20.0f) / 2 + 100.0f, 1e-3f);
    EXPECT_NEAR(a.AnchoredPosition().y, (-50.0f + 40.0f) / 2 + 50.0f, 1e-3f);
    EXPECT_NEAR(b.AnchoredPosition().x, (-50.0f + 20.0f) / 2 + 50.0f, 1e-3f);
    EXPECT_NEAR(b.AnchoredPosition().y, (-200.0f + 40.0f) / 2 + 200.0f, 1e-3f);
    EXPECT_NEAR(c.AnchoredPosition().y, (-50.0f + 40.0f) / 2 + 50.0f, 1e-3f);
}

TEST_F(TweensTest, HundredsOfTweensWithADelayAndALostTargetAmongThem) {
    constexpr int kCount = 300;  // several of the step's batches
    std::vector<engine::CanvasGroup*> groups;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(&t.world.CreateSceneObject("Group" + std::to_string(i)));
        groups.push_back(&objects.back()->AddComponent<engine::CanvasGroup>());
        TweenHandle fade = tweens.FadeAlpha(*groups.back(), 0.0f, 1.0f).SetEase(Ease::Linear);
        if (i == 150) fade.SetDelay(0.5f);
    }
    t.Frames(1);
    // The tween has run for one frame when its target goes. The pointer kept in groups[200]
    // dangles from here on and must not be read.
    t.world.DestroyImmediate(*objects[200]);

    t.Frames(29);  // 0.5 s
    EXPECT_EQ(tweens.ActiveCount(), static_cast<std::size_t>(kCount - 1));
    // Takes the first and last tween, the neighbours of the delayed one, and pairs on either side
    // of 128 and 256.
    for (int i : {0, 127, 128, 149, 151, 255, 256, 299}) {
        EXPECT_NEAR(groups[i]->Alpha(), 0.5f, 1e-4f) << i;
    }
    EXPECT_EQ(groups[150]->Alpha(), 1.0f);  // its delay just ended

    t.Frames(60);  // 1.5 s: the delayed one ends last
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(groups[150]->Alpha(), 0.0f);
    EXPECT_EQ(groups[299]->Alpha(), 0.0f);
}

// Fades its image back in when its fade-out completes, and counts its completions.
class Fader : public engine::Component {
public:
    int completions = 0;
    void FadeOut() {
        Image& image = *GetSceneObject().GetComponent<Image>();
        TweenHandle fade = GetWorld().GetModule<engine::Tweens>().FadeAlpha(image, 0.0f, 0.1f);
        // The callback clears itself, as a fader that empties its fade's callback does.
        fade.OnComplete(Delegate<>::Bind(this, [fade](Fader* self) mutable {
            // The callback is replaced while it is still running and has to survive that, since
            // the lines below go on executing in it.
            fade.OnComplete({});
            ++self->completions;
            Image& img = *self->GetSceneObject().GetComponent<Image>();
            // This fade gets no callback, so the count stays at 1 and the chain ends here.
            self->GetWorld().GetModule<engine::Tweens>().FadeAlpha(img, 1.0f, 0.1f);
        }));
    }
};

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
    auto& fader = box.AddComponent<Fader>();
    fader.FadeOut();

    t.Frames(6);  // complete; the new fade waits for the next frame
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_EQ(fader.completions, 1);
    // The new fade counts its time from the frame after the one that made it, so its 0.1 s take
    // six full frames more.
    t.Frames(6);
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, ACallbackWhoseOwnerIsGoneIsSkippedAndAThrowingOneIsReported) {
    SceneObject& listener = t.world.CreateSceneObject("Listener");
    bool called = false;
    // The listener is separate from the fade's target, so the fade still runs to its end and only
    // the call is dropped.
    tweens.FadeAlpha(image, 0.0f, 0.1f).OnComplete(Delegate<>::Bind(&listener, [&called] {
        called = true;
    }));
    tweens.FadeAlpha(group, 0.0f, 0.1f).OnComplete(Delegate<>::Bind(&box, [] {
        throw std::runtime_error("broke");
    }));
    // Made after the throwing fade, so its write in the same frame shows that the exception did
    // not cut the step short.
    tweens.MoveLocal(transform, {1, 2, 3}, 0.1f);
    t.world.DestroyImmediate(listener);

    t.Frames(6);

    EXPECT_FALSE(called);
    EXPECT_EQ(t.Errors(), std::vector<std::string>{"Tween completion callback failed: broke"});
    EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 2, 3}));
}

TEST_F(TweensTest, ACallbackSteppingTheModuleAgainChangesNothing) {
    engine::Tweens* module = &tweens;
    // Asks for a second step from inside the first. Had it taken effect, the move below would have
    // gained extra time or the fades still waiting to complete would have been disturbed.
    tweens.FadeAlpha(group, 0.0f, 0.1f).OnComplete(Delegate<>::Bind(&box, [module] {
        module->OnFramePhase(engine::FramePhase::Animation);
    }));
    for (int i = 0; i < 3; ++i) tweens.FadeAlpha(image, 0.0f, 0.1f);  // later ones, to complete
    tweens.MoveLocal(transform, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);

    t.Frames(6);

    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_NEAR(transform.LocalPosition().x, 6.0f, 1e-4f);
    EXPECT_EQ(image.GetColor().a, 0.0f);
    t.Frames(54);
    EXPECT_EQ(transform.LocalPosition().x, 60.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweensTest, RunsOnTheScaledClock) {
    tweens.MoveLocal(transform, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);
    t.Frames(30);
    t.world.GetClock().SetTimeScale(0.0f);
    t.Frames(30);
    EXPECT_NEAR(transform.LocalPosition().x, 30.0f, 1e-3f);
    // 30 frames at normal speed gave 0.5 s and the paused ones nothing. At double speed, 15 frames
    // supply the other 0.5 s.
    t.world.GetClock().SetTimeScale(2.0f);
    t.Frames(15);
    EXPECT_EQ(transform.LocalPosition().x, 60.0f);
}

}  // namespace
