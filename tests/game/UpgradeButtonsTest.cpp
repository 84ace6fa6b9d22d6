/*
 * Checks the buy button and the level bar of an upgrade track against a real track in a test
 * world. UpgradeScreen builds both controls inactive, a test fills the track, and Show assigns it
 * and activates them, which draws them and subscribes them to the track's onValueChanged. A click
 * then runs through the engine button to the track's Buy, and the track's notification makes
 * button and bar redraw. Table and level are set before Show, because writing the track's fields
 * raises no notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "game/Upgrades/UI_FloatUpgradeSystemButton.h"
#include "game/Upgrades/UI_FloatUpgradeSystemLevel.h"
#include "game/Upgrades/UI_IntUpgradeSystemButton.h"
#include "game/Upgrades/UI_IntUpgradeSystemLevel.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using trelk_game::Scripts::UpgradeSystem::UI_FloatUpgradeSystemButton;
using trelk_game::Scripts::UpgradeSystem::UI_FloatUpgradeSystemLevel;
using trelk_game::Scripts::UpgradeSystem::UI_IntUpgradeSystemButton;
using trelk_game::Scripts::UpgradeSystem::UI_IntUpgradeSystemLevel;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;
using Lines = std::vector<std::string>;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The buy button and the level bar of one track, wired as a screen would hold them: the button
// with its own image as background, a price text and a currency icon below it; the bar with a
// slider and a text. Both are made inactive so the test can set the track and the table first.
template <class Button, class Bar, class Track>
struct UpgradeScreen {
    // Components are added while their objects are inactive, which holds back the first draw until
    // the references below are in place. On active objects they would report missing fields at
    // once.
    explicit UpgradeScreen(engine::World& world)
        : buttonObject(world.CreateSceneObject<RectTransform>("Buy")),
          barObject(world.CreateSceneObject<RectTransform>("Bar")) {
        buttonObject.SetActive(false);
        barObject.SetActive(false);
        button = &buttonObject.AddComponent<Button>();
        priceText = &world.CreateSceneObject<RectTransform>("Price", &buttonObject.GetTransform())
                         .AddComponent<engine::Text>();
        icon = &world.CreateSceneObject<RectTransform>("Coin", &buttonObject.GetTransform());
        button->_priceText = priceText;
        button->_currencyIcon = icon;
        // No Image is added here: it has to come with the Button component, as does the
        // engine::Button that Click() looks up. So the pointer can only be taken after
        // AddComponent.
        button->_background = buttonObject.GetComponent<engine::Image>();

        bar = &barObject.AddComponent<Bar>();
        slider = &world.CreateSceneObject<RectTransform>("Slider", &barObject.GetTransform())
                      .AddComponent<engine::Slider>();
        levelText = &world.CreateSceneObject<RectTransform>("Level", &barObject.GetTransform())
                         .AddComponent<engine::Text>();
        bar->_slider = slider;
        bar->_levelText = levelText;
    }

    // Both pointers are set before either object is activated, because activation already draws
    // from the track. The button goes first, so its messages precede the bar's in the log checks.
    void Show(Track& track) {
        button->_upgradeSystem = &track;
        bar->_upgradeSystem = &track;
        buttonObject.SetActive(true);
        barObject.SetActive(true);
    }
    // Presses the engine button rather than calling Buy(), so the component's own click wiring is
    // tested too.
    void Click() { buttonObject.GetComponent<engine::Button>()->Click(); }
    // Read from the object and not through button->_background, which one test sets to null.
    Color Tint() const { return buttonObject.GetComponent<engine::Image>()->GetColor(); }

    SceneObject& buttonObject;
    SceneObject& barObject;
    Button* button = nullptr;
    Bar* bar = nullptr;
    engine::Text* priceText = nullptr;
    SceneObject* icon = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* levelText = nullptr;
};

using IntScreen =
    UpgradeScreen<UI_IntUpgradeSystemButton, UI_IntUpgradeSystemLevel, IntUpgradeSystem>;

// A track of prices 0, 100, 250, 500 paid from a currency, with its save event.
class UpgradeButtonsTest : public ::testing::Test {
protected:
    UpgradeButtonsTest()
        : currency(t.world.CreateAsset<IntVariable>("Coins")),
          save(t.world.CreateAsset<SimpleEvent>("Save")),
          track(t.world.CreateAsset<IntUpgradeSystem>("Engine")),
          screen(t.world) {
        track._currencyVariable = &currency;
        track._onSave = &save;
        // A row is {value, price}, and its price is what it costs to reach that index: from index
        // 0 the next buy costs 100, the price of row 1.
        track._upgradeValues = {{1, 0}, {2, 100}, {3, 250}, {4, 500}};
        t.world.LoadAssets();
    }

    testing_support::TestWorld t;
    IntVariable& currency;
    SimpleEvent& save;
    IntUpgradeSystem& track;
    IntScreen screen;
};

// What the button and the bar show for a table and a level, right after they are enabled.
struct ShownCase {
    const char* name;
    std::vector<int32_t> prices;
    int32_t level;
    const char* priceText;
    bool complete;  // grey background, no currency icon
    // Written as index/last index, so four rows at level 2 read "2/3".
    const char* levelText;
    // Row count minus one.
    float sliderMax;
    float sliderValue;
};

class UpgradeButtonsShownTest : public UpgradeButtonsTest,
                                public ::testing::WithParamInterface<ShownCase> {};

// The level goes straight into the field, so the drawing checked here can only come from Show().
// Rows get value 0 because the controls show prices and indexes, not values.
TEST_P(UpgradeButtonsShownTest, ButtonAndBarShowTheTrack) {
    const ShownCase& c = GetParam();
    track._upgradeValues.clear();
    for (int32_t price : c.prices) track._upgradeValues.push_back({0, price});
    track._currentLevel = c.level;
    screen.Show(track);

    EXPECT_EQ(screen.priceText->GetText(), c.priceText);
    EXPECT_EQ(screen.Tint(), c.complete ? kGrey : kWhite);
    EXPECT_EQ(screen.icon->ActiveSelf(), !c.complete);
    EXPECT_EQ(screen.levelText->GetText(), c.levelText);
    EXPECT_EQ(screen.slider->MaxValue(), c.sliderMax);
    EXPECT_EQ(screen.slider->Value(), c.sliderValue);
    EXPECT_TRUE(t.Lines().empty());
}

// MiddleLevel traced: index 2 of four rows has row 3 next, hence "500", "2/3" and slider 2 of 3.
// At index 3 no row follows, so the price reads "Max". One row makes index 0 already the last. The
// price -5 still counts as a level for sale: completeness must not be inferred from a negative
// price, although NextLevelPrice() answers -1 when no row follows.
INSTANTIATE_TEST_SUITE_P(
    Tables, UpgradeButtonsShownTest,
    ::testing::Values(
        ShownCase{"FirstLevel", {0, 100, 250, 500}, 0, "100", false, "0/3", 3.0f, 0.0f},
        ShownCase{"MiddleLevel", {0, 100, 250, 500}, 2, "500", false, "2/3", 3.0f, 2.0f},
        ShownCase{"LastLevel", {0, 100, 250, 500}, 3, "Max", true, "3/3", 3.0f, 3.0f},
        ShownCase{"OneRowTable", {0}, 0, "Max", true, "0/0", 0.0f, 0.0f},
        // An empty table has no last level: the bar reads one below the first.
        ShownCase{"EmptyTable", {}, 0, "Max", true, "0/-1", -1.0f, 0.0f},
        ShownCase{"NegativePriceWrittenWithItsSign", {0, -5}, 0, "-5", false, "0/1", 1.0f, 0.0f}),
    testing_support::CaseName{});

// Funds equal to the price are enough: 100 - 100 leaves 0, and the next price is row 2's 250. The
// test asks for no redraw, so the new texts come from the track's notification.
TEST_F(UpgradeButtonsTest, ClickWithEnoughCurrencyBuysAndRedrawsButtonAndBar) {
    currency.SetValueWithoutNotify(100);
    screen.Show(track);
    screen.Click();

    EXPECT_EQ(track.CurrentLevelIndex(), 1);
    EXPECT_EQ(currency.Value(), 0);
    EXPECT_EQ(screen.priceText->GetText(), "250");
    EXPECT_EQ(screen.levelText->GetText(), "1/3");
    EXPECT_EQ(screen.slider->Value(), 1.0f);
    EXPECT_EQ(screen.Tint(), kWhite);
}

// One short of the price of 100. The marker texts reveal a redraw, since "100" and "0/3" drawn
// again would look like no change.
TEST_F(UpgradeButtonsTest, ClickWithTooLittleCurrencyChangesNothingOnScreen) {
    currency.SetValueWithoutNotify(99);
    screen.Show(track);
    screen.priceText->SetText("untouched");
    screen.levelText->SetText("untouched");
    screen.Click();

    EXPECT_EQ(track.CurrentLevelIndex(), 0);
    EXPECT_EQ(currency.Value(), 99);
    EXPECT_EQ(screen.priceText->GetText(), "untouched");
    EXPECT_EQ(screen.levelText->GetText(), "untouched");
    EXPECT_TRUE(t.Lines().empty());
}

// Index 2 buys row 3 for 500 and reaches the end. The second click must cost nothing, even with
// 9500 left.
TEST_F(UpgradeButtonsTest, BuyingTheLastLevelTurnsTheButtonToMaxAndAFurtherClickDoesNothing) {
    currency.SetValueWithoutNotify(10000);
    track._currentLevel = 2;
    screen.Show(track);
    screen.Click();
    EXPECT_EQ(screen.priceText->GetText(), "Max");
    EXPECT_EQ(screen.Tint(), kGrey);
    EXPECT_FALSE(screen.icon->ActiveSelf());
    EXPECT_EQ(screen.levelText->GetText(), "3/3");
    EXPECT_EQ(screen.slider->NormalizedValue(), 1.0f);

    screen.Click();
    EXPECT_EQ(track.CurrentLevelIndex(), 3);
    EXPECT_EQ(currency.Value(), 10000 - 500);
}

// Each cycle has to drop the old subscriptions before adding new ones. A click listener left
// behind would show as a second purchase: the index would reach 2 and 650 would remain (1000 - 100
// - 250).
TEST_F(UpgradeButtonsTest, EnablingTwiceMoreKeepsOneSubscriptionAndOneBuyPerClick) {
    currency.SetValueWithoutNotify(1000);
    screen.Show(track);
    for (int i = 0; i < 2; ++i) {
        screen.button->SetEnabled(false);
        screen.bar->SetEnabled(false);
        screen.button->SetEnabled(true);
        screen.bar->SetEnabled(true);
    }
    EXPECT_EQ(track.onValueChanged.Count(), 2u);  // the button's Refresh and the bar's

    screen.Click();
    EXPECT_EQ(track.CurrentLevelIndex(), 1);
    EXPECT_EQ(currency.Value(), 900);
}

// Buy() is called on the track itself, so the level changes while neither control listens.
// Activation must therefore draw from the track's current state instead of waiting for a
// notification.
TEST_F(UpgradeButtonsTest, DisabledComponentsListenToNothingAndRedrawWhenEnabledAgain) {
    currency.SetValueWithoutNotify(100);
    screen.Show(track);
    screen.buttonObject.SetActive(false);
    screen.barObject.SetActive(false);
    EXPECT_TRUE(track.onValueChanged.Empty());

    track.Buy();
    EXPECT_EQ(screen.levelText->GetText(), "0/3");  // hidden: not redrawn
    screen.buttonObject.SetActive(true);
    screen.barObject.SetActive(true);
    EXPECT_EQ(screen.priceText->GetText(), "250");
    EXPECT_EQ(screen.levelText->GetText(), "1/3");
    EXPECT_EQ(screen.slider->Value(), 1.0f);
}

// ResetToDefault() notifies by itself, while SetCurrentLevelIndex() stays silent. Without the
// explicit raise the texts would stay at "100" and "0/3".
TEST_F(UpgradeButtonsTest, ResetAndLoadNotificationsRedraw) {
    track._currentLevel = 3;
    screen.Show(track);
    track.ResetToDefault();
    EXPECT_EQ(screen.priceText->GetText(), "100");
    EXPECT_EQ(screen.levelText->GetText(), "0/3");

    // The storage system's load: the index is assigned, then the notification raised.
    track.SetCurrentLevelIndex(2);
    track.onValueChanged.Raise();
    EXPECT_EQ(screen.priceText->GetText(), "500");
    EXPECT_EQ(screen.levelText->GetText(), "2/3");
}

// The controls must unsubscribe from the track they subscribed to, not from whatever
// _upgradeSystem points at when they are disabled. Going by the field would leave two
// subscriptions on the old track.
TEST_F(UpgradeButtonsTest, DisableLeavesTheTrackSubscribedAtEnableEvenAfterTheFieldChanged) {
    auto& other = t.world.CreateAsset<IntUpgradeSystem>("Brakes");
    t.world.LoadAssets();
    screen.Show(track);
    screen.button->_upgradeSystem = &other;
    screen.bar->_upgradeSystem = &other;
    screen.buttonObject.SetActive(false);
    screen.barObject.SetActive(false);
    EXPECT_TRUE(track.onValueChanged.Empty());
    EXPECT_TRUE(other.onValueChanged.Empty());

    // Enabled again, they follow the field.
    screen.buttonObject.SetActive(true);
    screen.barObject.SetActive(true);
    EXPECT_TRUE(track.onValueChanged.Empty());
    EXPECT_EQ(other.onValueChanged.Count(), 2u);
}

// Deactivating is the step that would unsubscribe, and by then the track is gone. It has to pass
// without an error, although the test never clears _upgradeSystem.
TEST_F(UpgradeButtonsTest, ATrackDestroyedWhileSubscribedIsLeftWithoutATrace) {
    auto& doomed = t.world.CreateAsset<IntUpgradeSystem>("Doomed");
    t.world.LoadAssets();
    doomed._upgradeValues = track._upgradeValues;
    screen.Show(doomed);
    t.world.DestroyImmediate(doomed);
    screen.buttonObject.SetActive(false);
    screen.barObject.SetActive(false);
    EXPECT_TRUE(t.Errors().empty());
}

// Show() is skipped, so _upgradeSystem is never assigned. The three messages come, in order, from
// activating the button, activating the bar, and the click.
TEST_F(UpgradeButtonsTest, MissingTrackIsLoggedAndNothingIsDrawnOrBought) {
    screen.priceText->SetText("untouched");
    screen.buttonObject.SetActive(true);
    screen.barObject.SetActive(true);
    screen.Click();

    EXPECT_EQ(screen.priceText->GetText(), "untouched");
    EXPECT_EQ(t.Errors(), (Lines{": UI_UpgradeSystemButton on Buy has no _upgradeSystem set",
                                 ": UI_UpgradeSystemLevel on Bar has no _upgradeSystem set",
                                 ": UI_UpgradeSystemButton on Buy has no _upgradeSystem set"}));
}

// A missing control costs only its own part of the drawing: tint and level text still appear. The
// list fixes the order too, with the icon reported before the price text.
TEST_F(UpgradeButtonsTest, MissingControlsAreLoggedAndTheOthersStillDrawn) {
    screen.button->_priceText = nullptr;
    screen.button->_currencyIcon = nullptr;
    screen.bar->_slider = nullptr;
    screen.Show(track);

    EXPECT_EQ(screen.Tint(), kWhite);
    EXPECT_EQ(screen.levelText->GetText(), "0/3");
    EXPECT_EQ(t.Errors(), (Lines{": UI_UpgradeSystemButton on Buy has no _currencyIcon set",
                                 ": UI_UpgradeSystemButton on Buy has no _priceText set",
                                 ": UI_UpgradeSystemLevel on Bar has no _slider set"}));

    // Now other controls are removed while the components stay enabled. Clearing the log leaves
    // only the messages of the redraw after the purchase; icon and slider are still null and are
    // reported again. The purchase goes through regardless, and the restored price text moves to
    // "250".
    t.log.Clear();
    screen.button->_background = nullptr;
    screen.bar->_levelText = nullptr;
    screen.button->_priceText = screen.priceText;
    currency.SetValueWithoutNotify(100);
    screen.Click();
    EXPECT_EQ(screen.priceText->GetText(), "250");
    EXPECT_EQ(t.Errors(), (Lines{": UI_UpgradeSystemButton on Buy has no _background set",
                                 ": UI_UpgradeSystemButton on Buy has no _currencyIcon set",
                                 ": UI_UpgradeSystemLevel on Bar has no _slider set",
                                 ": UI_UpgradeSystemLevel on Bar has no _levelText set"}));
}

// UpgradeScreen also fits the float classes because they use the same field names. The bar counts
// indexes, not values: after paying 40 it reads "1/2", although that row's value is 1.5.
TEST(UpgradeButtonsRealTrack, FloatButtonAndBarWorkAsTheIntegerOnes) {
    testing_support::TestWorld t;
    auto& currency = t.world.CreateAsset<IntVariable>("Coins");
    auto& save = t.world.CreateAsset<SimpleEvent>("Save");
    auto& track = t.world.CreateAsset<FloatUpgradeSystem>("Grip");
    track._currencyVariable = &currency;
    track._onSave = &save;
    track._upgradeValues = {{1.0f, 0}, {1.5f, 40}, {2.0f, 80}};
    t.world.LoadAssets();
    UpgradeScreen<UI_FloatUpgradeSystemButton, UI_FloatUpgradeSystemLevel, FloatUpgradeSystem>
        screen(t.world);
    currency.SetValueWithoutNotify(40);
    screen.Show(track);
    EXPECT_EQ(screen.priceText->GetText(), "40");
    EXPECT_EQ(screen.levelText->GetText(), "0/2");

    screen.Click();
    EXPECT_EQ(screen.priceText->GetText(), "80");
    EXPECT_EQ(screen.levelText->GetText(), "1/2");
    EXPECT_EQ(currency.Value(), 0);
}

}  // namespace
