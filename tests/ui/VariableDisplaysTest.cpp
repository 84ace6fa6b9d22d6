/*
 * Checks when three variable displays write their text and how each joins its context with the
 * number. Two displays follow the float variable, one in world space and one in the UI, and the
 * third follows the int variable. The fixture builds them on inactive objects; a test sets the
 * fields, activates the objects, runs a frame for the start step and then changes the variables.
 * The shown texts and the error log are compared as whole lists, so a write or a report too many
 * also fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ReactiveVariables/Variables.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/WorldText.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"
#include "ui/Displays/Text_FloatVariableDisplay.h"
#include "ui/Displays/UIText_FloatVariableDisplay.h"
#include "ui/Displays/UIText_IntVariableDisplay.h"

namespace {

using engine::SceneObject;
using Trelk::Systems::Core::ReactiveVariables::FloatVariable;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using Lines = std::vector<std::string>;

// The three displays, each on an object of its own that is activated once the fields are set,
// as a scene loads them; every text starts as the scene left it, "scene".
class VariableDisplaysTest : public testing::Test {
protected:
    VariableDisplaysTest() {
        t.world.LoadAssets();
        // Assigned while the objects are inactive, since a display joins the variable its field
        // holds at the moment it is enabled.
        worldDisplay._variable = &speed;
        floatDisplay._variable = &speed;
        intDisplay._variable = &coins;
        // A text that still reads "scene" has not been written to, which lets the tests tell no
        // write from a write of the same value.
        worldText.SetText("scene");
        FloatText().SetText("scene");
        IntText().SetText("scene");
    }

    // Hands back the object it was given, so a member initialiser can deactivate it before any
    // component is added.
    SceneObject& Inactive(SceneObject& object) {
        object.SetActive(false);
        return object;
    }
    SceneObject& UiObject(const char* name) {
        return Inactive(t.world.CreateSceneObject<engine::RectTransform>(name));
    }
    void SetContexts(const std::string& context) {
        worldDisplay._context = floatDisplay._context = intDisplay._context = context;
    }
    void SetActive(bool active) {
        // World sign, speed label, coins label: the set-up errors expected further down are listed
        // in this same order.
        for (SceneObject* object : {&worldObject, &floatObject, &intObject}) {
            object->SetActive(active);
        }
    }
    // Dereferenced unchecked, so the object must already hold a Text; the fixture adds none by
    // hand, whereas the world-space text is added explicitly.
    engine::Text& FloatText() { return *floatObject.GetComponent<engine::Text>(); }
    engine::Text& IntText() { return *intObject.GetComponent<engine::Text>(); }
    // The three texts: world-space float, UI float, UI int.
    Lines Shown() { return {worldText.GetText(), FloatText().GetText(), IntText().GetText()}; }

    testing_support::TestWorld t;
    FloatVariable& speed = t.world.CreateAsset<FloatVariable>("Speed");
    IntVariable& coins = t.world.CreateAsset<IntVariable>("Coins");
    SceneObject& worldObject = Inactive(t.world.CreateSceneObject("SpeedSign"));
    // Declared ahead of the display, so the text component already exists when the display is
    // added to the object.
    engine::WorldText& worldText = worldObject.AddComponent<engine::WorldText>();
    Text_FloatVariableDisplay& worldDisplay = worldObject.AddComponent<Text_FloatVariableDisplay>();
    SceneObject& floatObject = UiObject("SpeedLabel");
    UIText_FloatVariableDisplay& floatDisplay =
        floatObject.AddComponent<UIText_FloatVariableDisplay>();
    SceneObject& intObject = UiObject("CoinsLabel");
    UIText_IntVariableDisplay& intDisplay = intObject.AddComponent<UIText_IntVariableDisplay>();
};

// One context on all three displays, the values notified and the three texts expected.
struct ContextCase {
    const char* name;
    const char* context;
    float floatValue;
    int intValue;
    Lines expected;  // world-space float, UI float, UI int
    // Defaults to false, so that just a row with a bad pattern has to mention it.
    bool malformed = false;
};

class VariableDisplayContexts : public VariableDisplaysTest,
                                public testing::WithParamInterface<ContextCase> {};

TEST_P(VariableDisplayContexts, EachDisplayCombinesTheContextInItsOwnWay) {
    const ContextCase& c = GetParam();
    SetContexts(c.context);
    SetActive(true);
    // Gets the first-frame write over with, so the texts compared below come from the
    // notifications.
    t.Frames(1);
    int laterListenerCalls = 0;
    // Joined after the displays, so it is called behind them; it is reached only if a display that
    // fails to format still returns normally.
    speed.onValueChanged.Subscribe(
        engine::Delegate<>::Bind(&laterListenerCalls, [](int* calls) { ++*calls; }));

    speed.SetValue(c.floatValue);
    coins.SetValue(c.intValue);
    // With context "Coins" and the values 2 and 42, the world display treats the context as a
    // pattern without a placeholder and shows "Coins", the UI float display joins with a space to
    // "Coins 2", and the int display joins directly to "Coins42".
    EXPECT_EQ(Shown(), c.expected);
    // A bad pattern is reported and does not end the notification.
    EXPECT_EQ(laterListenerCalls, 1);
    if (c.malformed) {
        // One line is expected, from the world display: the two UI displays never parse the
        // context, so a bad pattern is ordinary text to them.
        EXPECT_EQ(t.Errors(),
                  Lines{": Text_FloatVariableDisplay on SpeedSign: \"" + std::string(c.context) +
                        "\" is not a valid format pattern; showing the bare number"});
    } else {
        EXPECT_TRUE(t.Errors().empty());
    }
}

// An empty context adds no separator, so 1.5 stays "1.5" without a leading space. In
// NumericFormat, 12.25 is exactly representable, a true tie at one decimal, and is expected to
// round up to 12.3. In DoubledBraces the outer pairs become literal braces around 1.50. Index 1 is
// malformed because the number is the sole argument, at index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariableDisplayContexts,
    testing::Values(
        ContextCase{"EmptyContextShowsTheBareNumber", "", 1.5f, 7, {"1.5", "1.5", "7"}},
        ContextCase{"WholeFloatWithoutTrailingZeros", "", 2.0f, 0, {"2", "2", "0"}},
        ContextCase{"LabelBeforeTheNumber", "Coins", 2.0f, 42, {"Coins", "Coins 2", "Coins42"}},
        ContextCase{
            "NegativeNumbersAfterTheLabel", "Lives", -0.5f, -2, {"Lives", "Lives -0.5", "Lives-2"}},
        ContextCase{"PlaceholderIsReadOnlyByTheWorldDisplay",
                    "{0} m",
                    12.25f,
                    5,
                    {"12.25 m", "{0} m 12.25", "{0} m5"}},
        ContextCase{"NumericFormat",
                    "Speed {0:F1} km/h",
                    12.25f,
                    7,
                    {"Speed 12.3 km/h", "Speed {0:F1} km/h 12.25", "Speed {0:F1} km/h7"}},
        ContextCase{"DoubledBraces",
                    "{{{0:0.00}}}",
                    1.5f,
                    1,
                    {"{1.50}", "{{{0:0.00}}} 1.5", "{{{0:0.00}}}1"}},
        ContextCase{"MalformedPatternShowsTheBareNumber",
                    "{1} left",
                    3.5f,
                    3,
                    {"3.5", "{1} left 3.5", "{1} left3"},
                    true}),
    testing_support::CaseName{});

TEST_F(VariableDisplaysTest, EachDisplayWritesAtItsOwnMomentsAndMissesChangesWhileDisabled) {
    // Values are set silently before anything is enabled, so whatever appears next comes from
    // enabling or starting and not from a change.
    speed.SetValueWithoutNotify(1.5f);
    coins.SetValueWithoutNotify(7);
    SetActive(true);  // enabled: only the int display writes
    EXPECT_EQ(Shown(), (Lines{"scene", "scene", "7"}));
    t.Frames(1);  // started: the UI float display writes
    EXPECT_EQ(Shown(), (Lines{"scene", "1.5", "7"}));
    speed.SetValue(2.5f);
    coins.SetValue(8);
    EXPECT_EQ(Shown(), (Lines{"2.5", "2.5", "8"}));

    SetActive(false);
    // Nobody is listening while the objects are inactive, so 3.5 never reaches a float display;
    // those go straight from 2.5 to 4.5.
    speed.SetValue(3.5f);
    coins.SetValue(9);
    EXPECT_EQ(Shown(), (Lines{"2.5", "2.5", "8"}));
    SetActive(true);  // the int display shows the new value at once, the others wait
    EXPECT_EQ(Shown(), (Lines{"2.5", "2.5", "9"}));
    t.Frames(1);  // no second start
    EXPECT_EQ(Shown(), (Lines{"2.5", "2.5", "9"}));
    // The next change is what brings the float displays up to date, which also shows that enabling
    // joined the variable again.
    speed.SetValue(4.5f);
    EXPECT_EQ(Shown(), (Lines{"4.5", "4.5", "9"}));
}

TEST_F(VariableDisplaysTest, EveryWriteOfTheIntDisplayReplaysItsAnimationFromTheStart) {
    // A fourth object with its own display; the fixture's int display stays inactive and takes no
    // part.
    SceneObject& animated = UiObject("AnimatedCoins");
    auto& animation = animated.AddComponent<engine::TweenAnimation>();
    animation.SetType(engine::TweenAnimationType::Scale);
    animation.SetEndValue(2.0f);
    animation.SetDuration(1.0f);
    auto& display = animated.AddComponent<UIText_IntVariableDisplay>();
    display._variable = &coins;
    display._context = "x";
    // Set before activation, because enabling already writes the text and thereby plays the
    // animation.
    display._onChangeAnimation = &animation;
    coins.SetValueWithoutNotify(3);
    animated.SetActive(true);
    t.Frames(1);
    EXPECT_TRUE(animation.IsPlaying());
    t.Seconds(0.5);
    // Halfway from 1 to 2. The bound stays well below the middle value, so it does not depend on
    // the exact easing curve.
    EXPECT_GT(animated.GetTransform().LocalScale().x, 1.2f);

    // The same value again still notifies: the text is rewritten and the animation restarts.
    animated.GetComponent<engine::Text>()->SetText("stale");
    // 3 replaces 3, so the variable has not really changed; "stale" turning into "x3" proves that
    // the text was written again.
    coins.SetValue(3);
    EXPECT_EQ(animated.GetComponent<engine::Text>()->GetText(), "x3");
    // No frame runs between the write and this check, so the restart itself must put the scale
    // back to its start.
    EXPECT_EQ(animated.GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(animation.IsPlaying());

    // An animation destroyed since is simply not played; only the text changes.
    t.world.DestroyImmediate(animation);
    coins.SetValue(4);
    EXPECT_EQ(animated.GetComponent<engine::Text>()->GetText(), "x4");
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(VariableDisplaysTest, DisplaysLeaveTheVariableTheyJoinedEvenWhenTheFieldChanged) {
    SetActive(true);
    t.Frames(1);
    // The world and the UI float display share this variable, hence two listeners; the int
    // variable has one.
    EXPECT_EQ(speed.onValueChanged.Count(), 2u);
    EXPECT_EQ(coins.onValueChanged.Count(), 1u);

    FloatVariable& otherSpeed = t.world.CreateAsset<FloatVariable>("OtherSpeed");
    IntVariable& otherCoins = t.world.CreateAsset<IntVariable>("OtherCoins");
    // Only the fields change. The running subscriptions stay with the variables joined at
    // enabling, which the next checks depend on.
    worldDisplay._variable = floatDisplay._variable = &otherSpeed;
    intDisplay._variable = nullptr;
    coins.SetValue(5);  // still heard; the field is empty now, so there is nothing to show
    // The "0" was written at enabling, when the variable held 0; the 5 is heard but cannot be read
    // through the empty field.
    EXPECT_EQ(IntText().GetText(), "0");

    SetActive(false);
    // Leaving must go by the variable that was joined. Going by the field would look at the new
    // variable and leave a listener behind on the old one.
    EXPECT_TRUE(speed.onValueChanged.Empty());
    EXPECT_TRUE(coins.onValueChanged.Empty());
    EXPECT_TRUE(otherSpeed.onValueChanged.Empty());

    intDisplay._variable = &otherCoins;
    // Enabling joins whatever the fields hold now, and the int display at once writes the 0 of its
    // new variable.
    SetActive(true);
    EXPECT_EQ(otherSpeed.onValueChanged.Count(), 2u);
    EXPECT_EQ(otherCoins.onValueChanged.Count(), 1u);
    otherSpeed.SetValue(9.0f);
    EXPECT_EQ(Shown(), (Lines{"9", "9", "0"}));
    EXPECT_TRUE(t.Errors().empty());
}

TEST_F(VariableDisplaysTest, MissingVariableOrTextIsALoggedSetUpError) {
    worldDisplay._variable = nullptr;
    floatDisplay._variable = nullptr;
    intDisplay._variable = nullptr;
    SetActive(true);
    t.Frames(1);
    // The int display leaves its text untouched as well, rather than writing a default 0 for the
    // empty field.
    EXPECT_EQ(Shown(), (Lines{"scene", "scene", "scene"}));
    EXPECT_EQ(t.Errors(),
              (Lines{": Text_FloatVariableDisplay on SpeedSign has no variable to show",
                     ": UIText_FloatVariableDisplay on SpeedLabel has no variable to show",
                     ": UIText_IntVariableDisplay on CoinsLabel has no variable to show"}));

    // Drops the three reports just checked, so the next comparison sees those of the bare sign
    // alone.
    t.log.Clear();
    SceneObject& bare = t.world.CreateSceneObject("BareSign");
    bare.SetActive(false);
    auto& display = bare.AddComponent<Text_FloatVariableDisplay>();
    display._variable = &speed;
    bare.SetActive(true);
    // The sign has been enabled and has met one change by now, and a single report must cover
    // both.
    speed.SetValue(1.0f);
    EXPECT_EQ(t.Errors(),
              Lines{": Text_FloatVariableDisplay on BareSign has no world-space text to write to"});
}

}  // namespace
