#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The number-to-text conversions of the variable displays. Texts follow the invariant
/// conventions whatever the device's regional settings: '.' as the decimal point, ',' between
/// groups of three digits, '-' in front of a negative number.
///
/// Numeric format strings (the part after the colon of a placeholder):
///  - "" (no format): the general form of General.
///  - "F" or "f", optionally followed by a precision of one or two digits (0 to 99; 2 when
///    left out): fixed point with that many fraction digits ("F1": 1.25 gives "1.3", "F0":
///    1234.5 gives "1235").
///  - "N" or "n", with the same precision: as "F" with ',' between groups of three whole
///    digits ("N0": 1234.5 gives "1,235", "N2": 1234.5 gives "1,234.50").
///  - Custom digit patterns: optional literal text, then digit placeholders, then optional
///    literal text. '0' always shows a digit (padding with zeros), '#' shows one only where it
///    is significant; one '.' separates the whole and fraction placeholders, and the value is
///    rounded to the number of fraction placeholders; a ',' between two whole placeholders puts
///    ',' between groups of three digits ("0.00": 1.5 gives "1.50", "#.##": 1.5 gives "1.5",
///    "#,##0": 1234567 gives "1,234,567", "000": 7 gives "007", "0.0 km": 12.34 gives
///    "12.3 km"). Literal text may hold any characters except 0 # . , % ; \ ' " and the
///    per-mille sign.
/// Rounding is half away from zero, on the exact binary value of the float (1.25 is exact and
/// "F1" gives "1.3"; 1.15f is a little below 1.15 and gives "1.1"). A result whose digits are all
/// zero carries no minus sign. NaN and the infinities show as General gives them, whatever the
/// format. Any other format string (the letters C, D, E, G, P, R, X and the others, a precision
/// above 99, exponents, percent and per-mille, ';' sections, quoted or escaped literals, a ','
/// that scales by a thousand) is not supported and makes the pattern count as malformed.
class NumberText {
public:
    /// A float in the general form, as the logger prints it: the shortest text that reads back
    /// to the same value, without trailing zeros ("1.5", "2", "0.1", "1e+20"), and "NaN",
    /// "Infinity", "-Infinity".
    static std::string General(float value);
    /// An integer in decimal digits, with '-' in front when negative.
    static std::string Decimal(int32_t value);

    /// `value` formatted by one numeric format string (see above); empty when the format is not
    /// supported.
    static std::optional<std::string> Format(float value, std::string_view format);

    /// `pattern` used as a composite format pattern with `value` as argument 0: each
    /// placeholder "{0}" or "{0:format}" is replaced by the formatted value, "{{" and "}}" stand
    /// for single braces, every other character stays. Empty when the pattern is malformed: an
    /// unmatched brace, a placeholder for another argument (there is only one), an alignment
    /// or blanks inside a placeholder, or an unsupported format.
    static std::optional<std::string> Composite(std::string_view pattern, float value);
};
