#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/Collections/ArrayExtensions.h"
#include "core/Collections/NullValue.h"

/// Helpers on single values, called with the value first: ObjectExtensions::IsIn(car, cars).
class ObjectExtensions {
public:
    /// True when `value` is not below `minimum` and, with `exclusive`, below `maximum`, without
    /// it, not above `maximum`; by the value's own operator<.
    template <class T>
    static bool IsBetween(const T& value, const std::type_identity_t<T>& minimum,
                          const std::type_identity_t<T>& maximum, bool exclusive) {
        if (value < minimum) return false;
        return exclusive ? value < maximum : !(maximum < value);
    }

    /// True when `array` holds `value`. A null value (see collections_detail::IsNullValue) is
    /// std::invalid_argument naming "source".
    template <class T>
    static bool IsIn(const T& value, const std::vector<T>& array) {
        if (collections_detail::IsNullValue(value)) throw std::invalid_argument("source is null");
        return ArrayExtensions::Contains(array, value);
    }

    /// A new list holding only `item`.
    template <class T>
    static std::vector<T> ToSingleList(const T& item) {
        return std::vector<T>{item};
    }

    /// A new array of one element, `item` (arrays and lists are both std::vector here).
    template <class T>
    static std::vector<T> ToSingleArray(const T& item) {
        return std::vector<T>{item};
    }
};
