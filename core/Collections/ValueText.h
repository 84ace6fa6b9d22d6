#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Collections/NullValue.h"
#include "core/Logging/LogHelper.h"
#include "engine/Object.h"

namespace collections_detail {

/// The text form of a value as the dictionary helpers print it: texts as they are, booleans
/// and numbers as the logger prints them ("True", "1.5"), a character as itself, a null value
/// (see IsNullValue) as the empty text, a pointer, optional or reference as the text of what it
/// holds, an engine object as its name, and anything else through its operator<<.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return {};
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return LogHelper::ToText(value);
    } else if constexpr (std::is_base_of_v<engine::Object, T>) {
        return value.Name();
    } else if constexpr (requires { *value; } &&
                         (IsOptional<T>::value || std::is_base_of_v<engine::RefBase, T> ||
                          requires { value == nullptr; })) {
        if (IsNullValue(value)) return {};
        return ValueText(*value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace collections_detail
