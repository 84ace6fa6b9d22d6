#pragma once

#include <cstdint>

/// One row of an upgrade track's level table.
template <class T>
struct UpgradeLevel {
    /// What this level gives.
    T value{};
    /// Currency charged when the player reaches this level from the one before.
    int32_t price = 0;
};
