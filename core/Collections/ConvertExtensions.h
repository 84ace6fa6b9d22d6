#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "core/Logging/LogHelper.h"

namespace collections_detail {

/// A type the conversions know: booleans, numbers and text (characters are left out, being
/// neither clearly a number nor a text).
template <class T>
concept ConvertibleValue =
    (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) || std::is_same_v<T, std::string>;

/// A value the conversions read: a ConvertibleValue or anything that views as text.
template <class V>
concept ConvertibleSource =
    ConvertibleValue<V> || std::is_convertible_v<const V&, std::string_view>;

inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Whole-text parse of a number in the invariant form: optional sign, '.' as the decimal point,
// no group separators, surrounding white space allowed.
template <class N>
N ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // from_chars would take a second sign after the one removed.
        if (text.starts_with('-'))
            throw std::invalid_argument("not a number: +" + std::string(text));
    }
    N number{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<N>) {
        result = std::from_chars(text.data(), text.data() + text.size(), number);
    } else {
        result = std::from_chars(text.data(), text.data() + text.size(), number, 10);
    }
    if (result.ec == std::errc::result_out_of_range) {
        throw std::out_of_range("number is out of range: " + std::string(text));
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("not a number: " + std::string(text));
    }
    return number;
}

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4), as the platform's
// number conversion rounds.
template <class F>
F RoundHalfToEven(F x) {
    const F rounded = std::round(x);
    if (std::abs(x - std::trunc(x)) == F(0.5)) return F(2) * std::round(x / F(2));
    return rounded;
}

template <class I, class F>
I FloatToInteger(F x) {
    const F rounded = RoundHalfToEven(x);
    // The bounds are exact powers of two, so the test is exact for every integer type; NaN
    // fails both comparisons.
    const F lower = std::numeric_limits<I>::is_signed
                        ? -std::ldexp(F(1), std::numeric_limits<I>::digits)
                        : F(0);
    const F upperExclusive = std::ldexp(F(1), std::numeric_limits<I>::digits);
    if (!(rounded >= lower && rounded < upperExclusive)) {
        throw std::out_of_range("number is out of range for the target type");
    }
    return static_cast<I>(rounded);
}

template <class I, class J>
I IntegerToInteger(J value) {
    if (!std::in_range<I>(value)) {
        throw std::out_of_range("number is out of range for the target type");
    }
    return static_cast<I>(value);
}

}  // namespace collections_detail

/// Conversions between booleans, numbers and text, called with the value first:
/// ConvertExtensions::ConvertTo<int>(2.5). Numbers round halves to even and are range
/// checked; text is read in the invariant form (optional sign, '.' as the decimal point,
/// surrounding white space allowed; booleans as "True" or "False" in any case) whatever the
/// device's regional settings, and numbers print as the logger prints them. A failed conversion
/// is std::invalid_argument (text that does not read as the type) or std::out_of_range (a
/// number the type cannot hold).
class ConvertExtensions {
public:
    /// `value` as T; throws as described above on failure.
    template <collections_detail::ConvertibleValue T, collections_detail::ConvertibleSource V>
    static T ConvertTo(const V& value) {
        namespace cd = collections_detail;
        if constexpr (!cd::ConvertibleValue<V>) {
            if constexpr (std::is_pointer_v<V>) {
                if (value == nullptr) throw std::invalid_argument("no text to convert");
            }
            return ConvertTo<T>(std::string(std::string_view(value)));
        } else if constexpr (std::is_same_v<T, V>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return LogHelper::ToText(value);
        } else if constexpr (std::is_same_v<V, std::string>) {
            if constexpr (std::is_same_v<T, bool>) {
                const std::string_view text = cd::Trimmed(value);
                if (cd::EqualsIgnoringCase(text, "true")) return true;
                if (cd::EqualsIgnoringCase(text, "false")) return false;
                throw std::invalid_argument("not a boolean: " + value);
            } else if constexpr (std::is_floating_point_v<T>) {
                return cd::ParseNumber<T>(value);
            } else {
                // Read wide, then range check, so "-1" as an unsigned type is out of range
                // rather than unreadable.
                if (cd::Trimmed(value).starts_with('-')) {
                    return cd::IntegerToInteger<T>(cd::ParseNumber<int64_t>(value));
                }
                return cd::IntegerToInteger<T>(cd::ParseNumber<uint64_t>(value));
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            return value != V(0);
        } else if constexpr (std::is_same_v<V, bool>) {
            return static_cast<T>(value ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return cd::FloatToInteger<T>(value);
        } else {
            return cd::IntegerToInteger<T>(value);
        }
    }

    /// ConvertTo, or T's default (0, false, empty text) when it fails.
    template <collections_detail::ConvertibleValue T, collections_detail::ConvertibleSource V>
    static T ConvertToOrDefault(const V& value) {
        try {
            return ConvertTo<T>(value);
        } catch (const std::exception&) {
            return T{};
        }
    }

    /// Stores ConvertTo in `result` and answers true; on failure stores T's default and answers
    /// false.
    template <collections_detail::ConvertibleValue T, collections_detail::ConvertibleSource V>
    static bool TryConvertTo(const V& value, T& result) {
        return TryConvertTo(value, result, T{});
    }

    /// As above, storing `fallback` on failure.
    template <collections_detail::ConvertibleValue T, collections_detail::ConvertibleSource V>
    static bool TryConvertTo(const V& value, T& result, const std::type_identity_t<T>& fallback) {
        try {
            result = ConvertTo<T>(value);
            return true;
        } catch (const std::exception&) {
            result = fallback;
            return false;
        }
    }
};
