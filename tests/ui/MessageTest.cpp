/*
 * Tests floating messages: ShowMessage copies a text template under the message object, moves the
 * copy along a direction while its alpha runs from start to end, and then destroys it. The fixture
 * builds the template and sets distance, direction and alphas. Its helpers read the copies back as
 * children of the holder, so the child count is the number of messages shown. The tests step the
 * clock by hand and look at position, alpha and log between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"
#include "ui/Message/Message.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using Trelk::UI::Message::Message;

// A message object at (10, 20, 0) whose template sits 5 units to the right of it and travels
// 50 × (0, 2, 0) = 100 units up while it fades out.
class MessageTest : public testing::Test {
protected:
    MessageTest() {
        holder.GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
        SceneObject& prefab = t.world.CreateTemplate<engine::RectTransform>("FloatingText");
        prefab.GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
        prefab.AddComponent<engine::Text>().SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        message.textPrefab = engine::RectTransform::Of(&prefab.GetTransform());
        message.movingSize = 50.0f;
        message.direction = {0.0f, 2.0f, 0.0f};
        message.startAlpha = 1.0f;
        message.endAlpha = 0.0f;
    }

    // This works as a message count because the tests give the holder no other children.
    std::size_t Shown() const { return holder.GetTransform().ChildCount(); }
    engine::Transform& Copy(std::size_t i = 0) const { return holder.GetTransform().GetChild(i); }
    engine::Text& CopyText(std::size_t i = 0) const {
        // The index must be below Shown(), and the copy must carry a Text, since the pointer is
        // dereferenced unchecked.
        return *Copy(i).GetSceneObject().GetComponent<engine::Text>();
    }
    float Alpha() const { return CopyText().GetColor().a; }
    // How far along its path the first copy is, 0 to 1.
    float Along() const { return (Copy().Position().y - kStart.y) / 100.0f; }

    // The template's offset applies under the holder, so x is 10 + 5 = 15. The direction is not
    // normalised: 50 × 2 = 100 units of climb end at y = 20 + 100 = 120.
    static constexpr Vector3 kStart{15.0f, 20.0f, 0.0f};
    static constexpr Vector3 kEnd{15.0f, 120.0f, 0.0f};

    testing_support::TestWorld t;
    SceneObject& holder = t.world.CreateSceneObject("Messages");
    Message& message = holder.AddComponent<Message>();
};

TEST_F(MessageTest, MovesAndFadesInStraightStepsThenIsDestroyedByTheStepAfterTheEnd) {
    EXPECT_EQ(Message::Instance(), &message);
    message.ShowMessage("+5 coins", 1.0f);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(CopyText().GetText(), "+5 coins");
    EXPECT_EQ(Copy().Position(), kStart);  // no frame has passed yet
    EXPECT_EQ(Alpha(), 1.0f);

    // Quarter-second frames add up exactly, so each step is a quarter of the way.
    for (int frame = 1; frame <= 4; ++frame) {
        t.world.Step(0.25);
        EXPECT_FLOAT_EQ(Along(), 0.25f * frame) << "frame " << frame;
        EXPECT_FLOAT_EQ(Alpha(), 1.0f - 0.25f * frame) << "frame " << frame;
        EXPECT_EQ(Copy().Position().x, kStart.x);
    }
    EXPECT_EQ(Copy().Position(), kEnd);
    EXPECT_EQ(CopyText().GetColor().g, 0.4f);  // only the alpha fades

    // The time equals the moving time, which is not past it: one more step at the end.
    t.world.Step(0.25);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(Copy().Position(), kEnd);
    // The fifth step took the time to 1.25 s, past the moving time of 1 s, so the sixth removes
    // the copy.
    t.world.Step(0.25);
    EXPECT_EQ(Shown(), 0u);
    EXPECT_EQ(t.Infos(), std::vector<std::string>{"+5 coins"});
}

TEST_F(MessageTest, AtSixtyFramesASecondEachStepIsOneSixtiethOfTheWay) {
    message.ShowMessage("Level up", 1.0f);
    for (int frame = 1; frame <= 59; ++frame) {
        t.Frames(1);
        // The tolerance covers rounding and is far below one step of 1/60, about 0.0167.
        ASSERT_NEAR(Along(), frame / 60.0f, 1e-4f) << "frame " << frame;
    }
    // The steps' float sum reaches 1 s at frame 60 or 61; the next step past it destroys.
    int frames = 59;
    // The alpha is exactly 0 only at the end. The limit of 62 stops the loop if that never
    // happens, and the check after it then fails.
    while (Alpha() != 0.0f && frames < 62) {
        t.Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 61);
    EXPECT_EQ(Copy().Position(), kEnd);
    // Two steps cover both roundings: a sum of exactly 1 s needs one more step at the end before
    // the removal, while a sum past it needs only the removal.
    t.Frames(2);
    EXPECT_EQ(Shown(), 0u);
}

// Durations that give the ratio time / moving time no use: shown at the end at once, removed
// by the next step.
struct InstantCase {
    const char* name;
    float movingTime;
    float timeScale;
};

class MessageInstant : public MessageTest, public testing::WithParamInterface<InstantCase> {};

TEST_P(MessageInstant, ShowsTheEndAtOnceAndIsDestroyedByTheNextStep) {
    t.world.GetClock().SetTimeScale(GetParam().timeScale);
    // One frame runs under the new time scale first, so in the paused case the clock already
    // stands still when the message is shown.
    t.Frames(1);
    message.ShowMessage("Instant", GetParam().movingTime);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(Copy().Position(), kEnd);
    EXPECT_EQ(Alpha(), 0.0f);
    // The removal does not depend on scaled time: with a time scale of 0 this step still destroys
    // the copy.
    t.Frames(1);
    EXPECT_EQ(Shown(), 0u);
    EXPECT_TRUE(t.Errors().empty());
}

// An infinite moving time would keep the ratio at 0 and the message would never end, so it is
// treated like zero, as are negative times and NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageInstant,
    testing::Values(InstantCase{"Zero", 0.0f, 1.0f},
                    InstantCase{"ZeroWithAPausedClock", 0.0f, 0.0f},
                    InstantCase{"Negative", -1.0f, 1.0f},
                    InstantCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1.0f},
                    InstantCase{"Infinite", std::numeric_limits<float>::infinity(), 1.0f}),
    testing_support::CaseName{});

TEST_F(MessageTest, PausedClockHoldsTheTextAndFadingInWorksTheSameWay) {
    message.startAlpha = 0.0f;
    message.endAlpha = 0.8f;
    message.ShowMessage("A", 1.0f);
    t.Seconds(0.5);
    // Half of the moving time takes the alpha from 0 to about 0.8 × 0.5 = 0.4; the bounds leave
    // room for a frame or two.
    EXPECT_GT(Alpha(), 0.35f);
    EXPECT_LT(Alpha(), 0.45f);
    const Vector3 held = Copy().Position();
    t.world.GetClock().SetTimeScale(0.0f);
    // At normal speed these frames would be half a second, enough to finish the path.
    t.Frames(30);
    EXPECT_EQ(Copy().Position(), held);

    // Several messages live at once, each from the template's place.
    message.ShowMessage("B", 1.0f);
    ASSERT_EQ(Shown(), 2u);
    // The new copy is the second child and, with the clock still stopped, stays at its start with
    // the start alpha of 0.
    EXPECT_EQ(Copy(1).Position(), kStart);
    EXPECT_EQ(CopyText(1).GetColor().a, 0.0f);
}

TEST_F(MessageTest, NoDirectionOrDistanceOnlyFades) {
    // The travel is 0 × (0, 2, 0), so the copy stays put while its alpha falls to about 0.5.
    message.movingSize = 0.0f;
    message.ShowMessage("Still", 1.0f);
    t.Seconds(0.5);
    EXPECT_EQ(Copy().Position(), kStart);
    EXPECT_LT(Alpha(), 0.55f);
}

TEST_F(MessageTest, ACopyDestroyedBySomeoneElseEndsItsRoutine) {
    // The check compares against this count, so tasks that were already active do not matter.
    const std::size_t tasksBefore = t.world.GetScheduler().ActiveCount();
    message.ShowMessage("Gone", 1.0f);
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), tasksBefore + 1);
    t.world.DestroyImmediate(Copy().GetSceneObject());
    // One step is enough for the routine to find its copy gone and finish without an error.
    t.Frames(1);
    EXPECT_EQ(t.world.GetScheduler().ActiveCount(), tasksBefore);
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(MessageTest, DeactivatingTheObjectStopsTheRoutinesAndLeavesTheCopiesWhereTheyWere) {
    message.ShowMessage("Frozen", 1.0f);
    t.Seconds(0.5);
    const Vector3 where = Copy().Position();
    // Deactivation stops the routine and reactivation does not resume it, so 2 s later the copy
    // still stands at its halfway point.
    holder.SetActive(false);
    holder.SetActive(true);
    t.Seconds(2.0);
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(Copy().Position(), where);

    // Disabling the component alone leaves them running.
    message.ShowMessage("Running", 1.0f);
    message.SetEnabled(false);
    t.Seconds(1.1);
    // The copy left is the frozen one; the running message passed its 1 s and was destroyed
    // despite the disabled component.
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(MessageTest, EveryTextIsLoggedAsItIsAndABadTemplateShowsNothing) {
    // An empty text is no special case: it is logged and shown like the others.
    message.ShowMessage("", 1.0f);
    EXPECT_EQ(t.Infos(), std::vector<std::string>{""});
    EXPECT_EQ(Shown(), 1u);

    SceneObject& textless = t.world.CreateTemplate<engine::RectTransform>("Plain");
    message.textPrefab = engine::RectTransform::Of(&textless.GetTransform());
    // With an unusable or missing template the text still reaches the log, an error is logged, and
    // the number of copies stays at 1.
    message.ShowMessage("No text", 1.0f);
    message.textPrefab = nullptr;
    message.ShowMessage("No template", 1.0f);
    EXPECT_EQ(Shown(), 1u);
    EXPECT_EQ(t.Infos(), (std::vector<std::string>{"", "No text", "No template"}));
    EXPECT_EQ(t.Errors(),
              (std::vector<std::string>{
                  ": Message on Messages: the text template Plain has no UI text on its root",
                  ": Message on Messages has no text template"}));
}

}  // namespace
