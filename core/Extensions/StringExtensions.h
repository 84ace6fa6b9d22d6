#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Extensions/EnumMembers.h"

/// Helpers on texts, called with the text first. Numbers are read in the invariant form
/// (optional sign, '.' as the decimal point, surrounding white space allowed) whatever the
/// device's regional settings, so a save or a scene reads the same on every device. Texts are
/// UTF-8.
class StringExtensions {
public:
    /// True for a missing (null) or empty text.
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    /// The number the whole text reads as, or empty when it does not read as one of the type
    /// (a number out of the type's range does not read either).
    static std::optional<int32_t> ToNullableInt(std::string_view text);
    static std::optional<int64_t> ToNullableLong(std::string_view text);
    static std::optional<float> ToNullableFloat(std::string_view text);
    static std::optional<double> ToNullableDouble(std::string_view text);
    /// A date "YYYY-MM-DD", optionally followed by " " or "T" and a time "HH:MM" or
    /// "HH:MM:SS", read as UTC; empty when the text is not such a valid date and time.
    static std::optional<std::chrono::sys_seconds> ToNullableDateTime(std::string_view text);

    /// Stores the number the text reads as and answers true; stores 0 and answers false when it
    /// does not read as one.
    static bool TryParse(std::string_view text, double& result);
    static bool TryParse(std::string_view text, float& result);
    static bool TryParse(std::string_view text, int32_t& result);
    /// When the text is exactly the name of a member of E (case-sensitive), stores that member
    /// and answers true; otherwise stores E's default and answers false.
    template <NamedEnum E>
    static bool TryParse(std::string_view text, E& result) {
        for (const auto& member : EnumMembers<E>::members) {
            if (member.name == text) {
                result = member.value;
                return true;
            }
        }
        result = E{};
        return false;
    }

    /// ToNullableInt (ToNullableFloat, ToNullableDouble), or 0 when it is empty.
    static int32_t ParseInt(std::string_view text) { return ToNullableInt(text).value_or(0); }
    static float ParseFloat(std::string_view text) { return ToNullableFloat(text).value_or(0.0f); }
    static double ParseDouble(std::string_view text) {
        return ToNullableDouble(text).value_or(0.0);
    }

    /// Reads the text as an int, else a float, else a double, and gives that number as T when
    /// T holds it exactly, else empty. A text that reads as none of them is
    /// std::invalid_argument with the message "The passed in string: [" + text + "] is not an
    /// int, float, or even double and you are trying to parse it. Use TryParse instead."
    template <class T>
    requires(std::is_arithmetic_v<T> &&
             !std::is_same_v<T, bool>) static std::optional<T> Parse(std::string_view text) {
        return HoldExactly<T>(ParseAnyNumber(text));
    }

    /// The pieces between single blanks (empty pieces kept) in reverse order, joined by one blank.
    static std::string ReverseWords(std::string_view text);
    /// The text with its first letter (a whole UTF-8 character, by the default Unicode case
    /// mapping) in upper case. A missing or empty text is std::invalid_argument with the message
    /// "There is no first letter". A first byte that starts no valid UTF-8 character is left as
    /// it is.
    static std::string Capitalize(std::string_view text);
    static std::string Capitalize(const char* text);
    /// The text decomposed canonically, with every non-spacing mark removed, composed again
    /// ("Crème brûlée" gives "Creme brulee"). Bytes that are not valid UTF-8 come back as U+FFFD.
    static std::string RemoveDiacritics(std::string_view text);

private:
    static double ParseAnyNumber(std::string_view text);

    template <class T>
    static std::optional<T> HoldExactly(double value) {
        if constexpr (std::is_floating_point_v<T>) {
            // A finite double outside T's range has no T; converting it would be undefined.
            if (std::isfinite(value) && std::abs(value) > std::numeric_limits<T>::max()) {
                return std::nullopt;
            }
            const T held = static_cast<T>(value);
            if (!(static_cast<double>(held) == value) && !std::isnan(value)) return std::nullopt;
            return held;
        } else {
            // Exact powers of two bound the range, so the comparisons are exact.
            const double lower = std::numeric_limits<T>::is_signed
                                     ? -std::ldexp(1.0, std::numeric_limits<T>::digits)
                                     : 0.0;
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (!(value >= lower && value < upper) || std::trunc(value) != value) {
                return std::nullopt;
            }
            return static_cast<T>(value);
        }
    }
};
