#pragma once

#include <optional>
#include <type_traits>

#include "engine/Ref.h"

namespace collections_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// True when `value` is this project's form of a missing object: a null pointer (raw or
/// smart), an empty std::optional or an empty engine reference (unset or destroyed). Values of
/// other types are never null.
template <class T>
bool IsNullValue(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_base_of_v<engine::RefBase, T>) {
        return !value;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

}  // namespace collections_detail
