/*
 * Tests how an upgrade track sells levels, answers readings on its table and survives JSON and
 * copying. The fixture wires one integer track to a currency and a save event and lets three
 * listeners write into a shared Journal, so a test can check who was notified and in which order.
 * Funds are set silently, which keeps the Journal empty until the track itself acts. A purchase
 * raises the level, then notifies through currency, track and save; a reset leaves the currency
 * out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/JsonForm.h"
#include "engine/TemplateCopier.h"
#include "game/Upgrades/FloatUpgradeSystem.h"
#include "game/Upgrades/IntUpgradeSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using Trelk::Systems::Core::Events::SimpleEvent;
using Trelk::Systems::Core::ReactiveVariables::IntVariable;
using trelk_mordan::Scripts::Systems::UpgradeSystem::IntUpgradeSystem;

// Records, in one list, who was notified and in what order.
struct Journal {
    std::vector<std::string> entries;
};

class UpgradeSystemTest : public ::testing::Test {
protected:
    UpgradeSystemTest()
        : currency(t.world.CreateAsset<IntVariable>("Coins")),
          save(t.world.CreateAsset<SimpleEvent>("Save")),
          upgrade(t.world.CreateAsset<IntUpgradeSystem>("EngineUpgrade")) {
        upgrade._currencyVariable = &currency;
        upgrade._onSave = &save;
        upgrade._upgradeValues = {{1, 0}, {2, 100}, {3, 250}, {4, 500}};
        t.world.LoadAssets();
        // The delegates keep the journal's address. The constructor body runs after every member
        // is built, so the address is valid although journal is declared last.
        currency.onValueChanged.Subscribe(engine::Delegate<>::Bind(
            &journal, [](Journal* j) { j->entries.push_back("currency"); }));
        upgrade.onValueChanged.Subscribe(engine::Delegate<>::Bind(
            &journal, [](Journal* j) { j->entries.push_back("upgrade"); }));
        save.AddListener(
            engine::Delegate<>::Bind(&journal, [](Journal* j) { j->entries.push_back("save"); }));
    }

    void SetFunds(int32_t funds) { currency.SetValueWithoutNotify(funds); }

    testing_support::TestWorld t;
    IntVariable& currency;
    SimpleEvent& save;
    IntUpgradeSystem& upgrade;
    Journal journal;
};

TEST_F(UpgradeSystemTest, BuyWithEnoughFundsRaisesLevelPaysAndSavesInOrder) {
    SetFunds(100);
    upgrade.Buy();
    EXPECT_EQ(upgrade.CurrentLevelIndex(), 1);
    EXPECT_EQ(currency.Value(), 0);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"currency", "upgrade", "save"}));
}

// Pins the order inside Buy(): the level goes up before the currency is paid, so a currency
// listener already reads index 1. The starting -1 makes the check fail if the listener is never
// called.
TEST_F(UpgradeSystemTest, CurrencyListenerSeesTheNewLevel) {
    SetFunds(100);
    struct Probe {
        IntUpgradeSystem* upgrade;
        int32_t seen = -1;
    } probe{&upgrade};
    currency.onValueChanged.Subscribe(engine::Delegate<>::Bind(
        &probe, [](Probe* p) { p->seen = p->upgrade->CurrentLevelIndex(); }));
    upgrade.Buy();
    EXPECT_EQ(probe.seen, 1);
}

TEST_F(UpgradeSystemTest, BuyWithoutEnoughFundsChangesNothing) {
    SetFunds(99);
    upgrade.Buy();
    EXPECT_EQ(upgrade.CurrentLevelIndex(), 0);
    EXPECT_EQ(currency.Value(), 99);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(t.Lines().empty());
}

// Paying 0 leaves the funds at 5 but must still reach the currency's listeners. A shortcut for
// free levels would lose the "currency" entry.
TEST_F(UpgradeSystemTest, FreeLevelStillNotifiesTheCurrency) {
    upgrade._upgradeValues[1].price = 0;
    SetFunds(5);
    upgrade.Buy();
    EXPECT_EQ(currency.Value(), 5);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"currency", "upgrade", "save"}));
}

TEST_F(UpgradeSystemTest, ReadingsAcrossTheTable) {
    struct Case {
        int32_t level;
        bool max;
        int32_t next;
        int32_t currentPrice;
        int32_t value;
    };
    // Level 2 has row 3 next, so next is 500, while its own row gives price 250 and value 3. The
    // next row is level + 1, so -1 finds row 0 with price 0, while -9 and 7 find no row and give
    // -1. Outside the table the current price and value read 0.
    const Case cases[] = {
        {0, false, 100, 0, 1},
        {2, false, 500, 250, 3},
        {3, true, -1, 500, 4},
        // Loaded indexes outside the table: no row outside it is read.
        {7, true, -1, 0, 0},
        {-1, false, 0, 0, 0},
        {-9, false, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        upgrade.SetCurrentLevelIndex(c.level);
        EXPECT_EQ(upgrade.MaxLevelReached(), c.max);
        EXPECT_EQ(upgrade.NextLevelPrice(), c.next);
        EXPECT_EQ(upgrade.CurrentLevelPrice(), c.currentPrice);
        EXPECT_EQ(upgrade.CurrentLevelValue(), c.value);
    }
    EXPECT_TRUE(journal.entries.empty()) << "the setter notifies nobody";
}

// Level -9 is the telling one: MaxLevelReached() is false there and the next price is -1, which
// 10000 would cover. Buy() has to notice that no row follows.
TEST_F(UpgradeSystemTest, BuyAtOrBeyondTheTableEdgesDoesNothing) {
    SetFunds(10000);
    for (int32_t level : {3, 12, -9}) {
        upgrade.SetCurrentLevelIndex(level);
        upgrade.Buy();
        EXPECT_EQ(upgrade.CurrentLevelIndex(), level);
    }
    EXPECT_EQ(currency.Value(), 10000);
    EXPECT_TRUE(journal.entries.empty());
}

// With one row, index 0 is already the last; with none, level 0 counts as past the end.
TEST_F(UpgradeSystemTest, SmallTables) {
    upgrade._upgradeValues = {{5, 10}};
    EXPECT_TRUE(upgrade.MaxLevelReached());
    EXPECT_EQ(upgrade.NextLevelPrice(), -1);
    upgrade._upgradeValues.clear();
    EXPECT_EQ(upgrade.LevelsCount(), 0);
    EXPECT_TRUE(upgrade.MaxLevelReached());
}

TEST_F(UpgradeSystemTest, ResetAtLevelZeroStillNotifiesAndSaves) {
    SetFunds(77);
    upgrade.ResetToDefault();
    EXPECT_EQ(upgrade.CurrentLevelIndex(), 0);
    EXPECT_EQ(currency.Value(), 77);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"upgrade", "save"}));
}

// The reset still runs without a save event. The exact list also shows that Buy() stops before
// saving: _onSave is still null, and a second message about it would appear otherwise.
TEST_F(UpgradeSystemTest, MissingCurrencyOrSaveEventIsReportedNotFatal) {
    upgrade._onSave = nullptr;
    upgrade.ResetToDefault();
    upgrade._currencyVariable = nullptr;
    upgrade.Buy();
    EXPECT_EQ(upgrade.CurrentLevelIndex(), 0);
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{": Upgrade EngineUpgrade has no _onSave set",
                                                    ": Upgrade EngineUpgrade has no "
                                                    "_currencyVariable set"}));
}

TEST(FloatUpgradeSystem, AllValuesIsACopyInTableOrder) {
    testing_support::TestWorld t;
    auto& upgrade = t.world.CreateAsset<FloatUpgradeSystem>("Grip");
    upgrade._upgradeValues = {{1.0f, 0}, {1.5f, 10}, {2.0f, 20}};
    std::vector<float> values = upgrade.AllValues();
    EXPECT_EQ(values, (std::vector<float>{1.0f, 1.5f, 2.0f}));
    values[0] = 9.0f;
    EXPECT_EQ(upgrade._upgradeValues[0].value, 1.0f);
}

}  // namespace

// The level table is authored on the asset, so copies and the JSON form must carry it.
TEST_F(UpgradeSystemTest, TheLevelTableIsASerializedField) {
    const std::string json = engine::ToJson(upgrade);
    // Only a substring is compared, so other serialized fields may stand around the table, but
    // order and spacing within it are fixed.
    EXPECT_NE(json.find("\"_upgradeValues\":[{\"value\":1,\"price\":0},{\"value\":2,\"price\":100},"
                        "{\"value\":3,\"price\":250},{\"value\":4,\"price\":500}]"),
              std::string::npos)
        << json;

    auto& copy = t.world.CreateAsset<IntUpgradeSystem>("Copy");
    engine::CopySerializedFields(upgrade, copy, {});
    ASSERT_EQ(copy.LevelsCount(), 4);
    EXPECT_EQ(copy.NextLevelPrice(), 100);

    auto& read = t.world.CreateAsset<IntUpgradeSystem>("Read");
    std::string error;
    EXPECT_TRUE(engine::FromJsonOverwrite(json, read, error)) << error;
    ASSERT_EQ(read.LevelsCount(), 4);
    EXPECT_EQ(read.AllValues(), (std::vector<int32_t>{1, 2, 3, 4}));
}
