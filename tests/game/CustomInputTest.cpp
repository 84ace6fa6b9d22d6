// The shared pointer input: taps, double taps, touch counts and drags as the input area
// forwards them from the engine's pointer routing, the input area's own settings, and the
// event button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "engine/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "game/Input/CustomInput.h"
#include "game/Input/EventButton.h"
#include "tests/game/GameplayScene.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector2;
using gameplay_test::Raises;
using gameplay_test::SimpleEvent;
using Lines = std::vector<std::string>;

const Vector2 kCentre{540, 960};

// Writes what the input asset raises, with the drag flag as it is when the subscriber runs.
struct Notes {
    CustomInput* input = nullptr;
    Lines lines;
    int doubleTaps = 0;
    void Write(const std::string& what) {
        lines.push_back(what + (input->isDragging ? " dragging" : ""));
    }
    void BeginDrag() { Write("begin"); }
    void Drag(const engine::PointerEventData&) { Write("drag"); }
    void EndDrag() { Write("end"); }
    void Click() { Write("click"); }
    void DoubleTap() { ++doubleTaps; }
};

// A full-screen input area feeding a loaded input asset, as the game sets it up.
class CustomInputTest : public testing::Test {
protected:
    CustomInputTest() {
        input._awake = &awake;
        t.world.LoadAssets();
        gameplay_test::MakeInputArea(t.world, &input);
        notes.input = &input;
        input.onBeginDrag.Subscribe(engine::Delegate<>::Bind<&Notes::BeginDrag>(&notes));
        input.onDrag.Subscribe(
            engine::Delegate<engine::PointerEventData>::Bind<&Notes::Drag>(&notes));
        input.onEndDrag.Subscribe(engine::Delegate<>::Bind<&Notes::EndDrag>(&notes));
        input.onClick.Subscribe(engine::Delegate<>::Bind<&Notes::Click>(&notes));
        input.onDoubleTap.Subscribe(engine::Delegate<>::Bind<&Notes::DoubleTap>(&notes));
    }

    testing_support::TestWorld t;
    gameplay_test::Finger finger{t};
    SimpleEvent& awake = t.world.CreateAsset<SimpleEvent>("AwakeEvent");
    CustomInput& input = t.world.CreateAsset<CustomInput>("CustomInput");
    Notes notes;
};

struct TapCase {
    const char* name;
    // Frames (of 1/60 s) from each tap to the next.
    std::vector<int> gaps;
    // Double taps raised so far, after each tap.
    std::vector<int> doubleTapsAfterEach;
};

class DoubleTapTest : public CustomInputTest, public testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTapTest, CountsPressesLessThanAQuarterSecondApart) {
    const TapCase& c = GetParam();
    std::vector<int> seen;
    finger.Tap();
    seen.push_back(notes.doubleTaps);
    for (int gap : c.gaps) {
        t.Frames(gap - 1);
        finger.Tap();
        seen.push_back(notes.doubleTaps);
    }
    EXPECT_EQ(seen, c.doubleTapsAfterEach);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, DoubleTapTest,
    testing::Values(TapCase{"TwoPressesPoint2sApart", {12}, {0, 1}},
                    TapCase{"TwoPressesPoint3sApart", {18}, {0, 0}},
                    TapCase{"ThreePressesPoint1sApart", {6, 6}, {0, 1, 1}},
                    TapCase{"FourPressesPoint1sApart", {6, 6, 6}, {0, 1, 1, 2}},
                    // The reset falls due in the frame of the second press; the press is
                    // delivered first, at the start of the frame.
                    TapCase{"SecondPressInTheFrameTheResetFallsDue", {15}, {0, 1}},
                    TapCase{"SecondPressAFrameAfterTheReset", {16}, {0, 0}}),
    testing_support::CaseName{});

TEST_F(CustomInputTest, TouchCountFollowsPressesAndReleases) {
    finger.Press();
    EXPECT_EQ(input.touchCount, 1);
    finger.Release();
    EXPECT_EQ(input.touchCount, 0);
    finger.Press();
    EXPECT_EQ(input.touchCount, 1);
    EXPECT_EQ(notes.doubleTaps, 1) << "the second press came within 0.25 s of the first";
    EXPECT_EQ(input.consecutiveTapCount, 0);

    // The awake event clears the touch count only; a release after it is not clamped.
    finger.Release();
    finger.Press();
    EXPECT_EQ(input.consecutiveTapCount, 1);
    awake.Invoke();
    EXPECT_EQ(input.touchCount, 0);
    EXPECT_EQ(input.consecutiveTapCount, 1);
    finger.Release();
    EXPECT_EQ(input.touchCount, -1);
}

TEST_F(CustomInputTest, DragRaisesBeginThenEveryMovementThenEnd) {
    finger.Press();
    finger.Move(kCentre + Vector2{5, 0});  // below the drag threshold: no drag yet
    EXPECT_FALSE(input.isDragging);
    finger.Move(kCentre + Vector2{20, 0});
    EXPECT_TRUE(input.isDragging);
    finger.Move(kCentre + Vector2{40, 0});
    finger.Release(kCentre + Vector2{40, 0});
    EXPECT_FALSE(input.isDragging);
    EXPECT_EQ(notes.lines,
              (Lines{"begin dragging", "drag dragging", "drag dragging", "click dragging", "end"}));
    finger.Tap();
    EXPECT_EQ(notes.lines.back(), "click");
}

TEST_F(CustomInputTest, UnloadingCancelsThePendingTapResetAndKeepsTheCounters) {
    finger.Press();
    t.world.UnloadAsset(input);
    t.Seconds(0.5);
    EXPECT_EQ(input.consecutiveTapCount, 1) << "the reset was cancelled";
    EXPECT_EQ(input.touchCount, 1);

    // Unloaded, it no longer hears its own lists or the awake event.
    awake.Invoke();
    EXPECT_EQ(input.touchCount, 1);
    finger.Release();
    EXPECT_EQ(input.touchCount, 1);

    t.world.LoadAsset(input);
    finger.Press();
    EXPECT_EQ(input.touchCount, 2);
}

TEST(InputAreaTest, AsksForOneFingerAnAwakeScreenAnd60FramesPerSecond) {
    testing_support::TestWorld t;
    auto& input = t.world.CreateAsset<CustomInput>("CustomInput");
    t.world.LoadAssets();
    EXPECT_TRUE(t.world.GetModule<engine::PointerInput>().MultiTouchEnabled());
    EXPECT_EQ(t.world.GetScreen().sleepTimeout, engine::Screen::kSystemSetting);

    gameplay_test::MakeInputArea(t.world, &input);
    EXPECT_FALSE(t.world.GetModule<engine::PointerInput>().MultiTouchEnabled());
    EXPECT_EQ(t.world.GetScreen().sleepTimeout, engine::Screen::kNeverSleep);
    EXPECT_EQ(t.world.GetClock().TargetFrameRate(), 60);
}

TEST(InputAreaTest, WithoutAnInputAssetForwardsNothingAndReportsOnce) {
    testing_support::TestWorld t;
    gameplay_test::MakeInputArea(t.world, nullptr);
    gameplay_test::Finger finger{t};
    finger.Tap();
    finger.Tap();
    EXPECT_EQ(t.Errors(),
              (Lines{": InputArea on 'InputArea' has no input asset; its touches go nowhere"}));
}

TEST(EventButtonTest, EachClickRaisesTheEventOnce) {
    testing_support::TestWorld t;
    auto& event = t.world.CreateAsset<SimpleEvent>("Event");
    t.world.LoadAssets();
    Raises raises;
    gameplay_test::Listen(event, raises, t.world);
    engine::SceneObject& object = t.world.CreateSceneObject<engine::RectTransform>("Button");
    object.SetActive(false);
    object.AddComponent<EventButton>()._event = &event;
    object.SetActive(true);
    auto& button = *object.GetComponent<engine::Button>();

    button.Click();
    button.Click();
    EXPECT_EQ(raises.Count(), 2);

    object.GetComponent<EventButton>()->_event = nullptr;
    button.Click();
    EXPECT_EQ(raises.Count(), 2);
    EXPECT_EQ(t.Errors(), (Lines{": EventButton on 'Button' has no event; the click is lost"}));
}

}  // namespace
