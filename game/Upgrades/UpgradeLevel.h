#pragma once

#include <cstdint>

#include "engine/FieldVisitor.h"

/// One row of an upgrade track's level table.
template <class T>
struct UpgradeLevel {
    /// What this level gives.
    T value{};
    /// Currency charged when the player reaches this level from the one before.
    int32_t price = 0;

    void VisitFields(engine::FieldVisitor& visitor) {
        visitor.Field("value", value);
        visitor.Field("price", price);
    }
};
