#pragma once

#include <cstdint>

#include "core/ReactiveVariables/Variable.h"

/// An upgrade track: a variable whose saved state is one level index. The generic track over a
/// value type, UpgradeSystem<T>, lives with the gameplay code and derives from this base,
/// `UpgradeSystem<>`; C++ cannot give a class and a class template one name, so the base is
/// the `void` case of the template. The storage system knows tracks only through this base.
template <class T = void>
class UpgradeSystem;

template <>
class UpgradeSystem<void> : public Trelk::Systems::Core::ReactiveVariables::Variable {
public:
    /// The level reached; any integer is accepted and nothing is notified.
    virtual int32_t CurrentLevelIndex() const { return currentLevelIndex_; }
    virtual void SetCurrentLevelIndex(int32_t index) { currentLevelIndex_ = index; }

private:
    int32_t currentLevelIndex_ = 0;
};
