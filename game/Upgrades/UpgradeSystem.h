#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Events/SimpleEvent.h"
#include "core/Logging/ActionExtensions.h"
#include "core/Logging/LogHelper.h"
#include "core/ReactiveVariables/UpgradeSystem.h"
#include "core/ReactiveVariables/Variables.h"
#include "engine/FieldVisitor.h"
#include "engine/Ref.h"
#include "game/Upgrades/UpgradeLevel.h"

/// An upgrade track over a value type: a level table, the level reached, the currency it is
/// paid from and the save event raised after a change. Level 0 is where every track starts;
/// row L's price is the cost of going from level L - 1 to L.
///
/// The level index is never clamped (a save file can hold any integer), so every read of a row
/// goes through Row(), which answers nullptr outside the table: no row outside it is ever read.
template <class T>
class UpgradeSystem : public UpgradeSystem<> {
public:
    engine::Ref<Trelk::Systems::Core::ReactiveVariables::IntVariable> _currencyVariable;
    int32_t _currentLevel = 0;
    std::vector<UpgradeLevel<T>> _upgradeValues;
    engine::Ref<Trelk::Systems::Core::Events::SimpleEvent> _onSave;

    int32_t CurrentLevelIndex() const override { return _currentLevel; }
    /// Stores the index as given: no clamping, no notification, no save event.
    void SetCurrentLevelIndex(int32_t index) override { _currentLevel = index; }

    int32_t LevelsCount() const { return static_cast<int32_t>(_upgradeValues.size()); }
    /// True at or past the last row, and for an empty table.
    bool MaxLevelReached() const { return _currentLevel >= LevelsCount() - 1; }
    /// The current row's value; T's default when the level lies outside the table.
    T CurrentLevelValue() const {
        const UpgradeLevel<T>* row = Row(_currentLevel);
        return row != nullptr ? row->value : T{};
    }
    /// The price paid to reach the current level; 0 when the level lies outside the table.
    int32_t CurrentLevelPrice() const {
        const UpgradeLevel<T>* row = Row(_currentLevel);
        return row != nullptr ? row->price : 0;
    }
    /// The next level's price; -1 when there is no next level to buy (at the last row, or
    /// when the level lies so far below the table that the next one is outside it too).
    int32_t NextLevelPrice() const {
        if (MaxLevelReached()) return -1;
        const UpgradeLevel<T>* row = Row(_currentLevel + 1);
        return row != nullptr ? row->price : -1;
    }
    /// A new list of every row's value, in table order; the caller owns it.
    std::vector<T> AllValues() const {
        std::vector<T> values;
        values.reserve(_upgradeValues.size());
        for (const auto& row : _upgradeValues) values.push_back(row.value);
        return values;
    }

    /// Buys the next level when the currency suffices: level raised, currency lowered (its
    /// listeners notified), this track's listeners notified, save event raised. Otherwise
    /// nothing changes and nothing is raised.
    void Buy() {
        if (MaxLevelReached()) return;
        const int32_t previous = _currentLevel;
        _currentLevel = previous + 1;
        const UpgradeLevel<T>* row = Row(_currentLevel);
        auto* currency = _currencyVariable.Get();
        if (row == nullptr || currency == nullptr) {
            _currentLevel = previous;
            if (currency == nullptr) ReportMissing("_currencyVariable");
            return;
        }
        const int32_t funds = currency->Value();
        if (funds < row->price) {
            _currentLevel = previous;
            return;
        }
        currency->SetValue(Subtract(funds, row->price));
        ActionExtensions::SafeInvoke(onValueChanged);
        RaiseSave();
    }

    /// Back to level 0; notifies and raises the save event even when already there. The
    /// currency is not touched.
    void ResetToDefault() override {
        _currentLevel = 0;
        ActionExtensions::SafeInvoke(onValueChanged);
        RaiseSave();
    }

    void VisitFields(engine::FieldVisitor& visitor) override {
        UpgradeSystem<>::VisitFields(visitor);
        visitor.Field("_currencyVariable", _currencyVariable);
        visitor.Field("_currentLevel", _currentLevel);
        visitor.Field("_upgradeValues", _upgradeValues);
        visitor.Field("_onSave", _onSave);
    }

private:
    const UpgradeLevel<T>* Row(int64_t index) const {
        if (index < 0 || index >= static_cast<int64_t>(_upgradeValues.size())) return nullptr;
        return &_upgradeValues[static_cast<std::size_t>(index)];
    }
    // Funds minus a price, kept inside the integer's range (a negative price adds currency).
    static int32_t Subtract(int32_t funds, int32_t price) {
        const int64_t result = static_cast<int64_t>(funds) - price;
        if (result > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
        if (result < std::numeric_limits<int32_t>::min())
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(result);
    }
    void RaiseSave() {
        if (auto* save = _onSave.Get()) {
            save->Invoke();
        } else {
            ReportMissing("_onSave");
        }
    }
    void ReportMissing(const char* field) const {
        LogHelper::LogError("Upgrade " + Name() + " has no " + field + " set", "", 0);
    }
};
