#pragma once

#include <optional>

#include "core/Extensions/EnumMembers.h"

/// Helpers on enumeration values whose members are listed through EnumMembers.
class EnumExtensions {
public:
    /// The value's integer when it is a listed member of E, else empty.
    template <NamedEnum E>
    static std::optional<int> ToIntValue(E value) {
        for (const auto& member : EnumMembers<E>::members) {
            if (member.value == value) return static_cast<int>(value);
        }
        return std::nullopt;
    }
};
