#include "ui/Displays/NumberText.h"

#include <charconv>
#include <cmath>

#include "core/Logging/LogHelper.h"

namespace {

// The fraction digits that hold any float exactly: its smallest step, 2^-149, has 149.
constexpr int kExactFractionDigits = 150;
// Also the longest precision a format may ask for.
constexpr int kMaxPrecision = 99;

// The digits of |value| rounded to `places` fraction digits, half away from zero.
struct Digits {
    std::string whole;      // no leading zeros; empty for a whole part of zero
    std::string fraction;   // exactly `places` digits
    bool negative = false;  // below zero and not rounded to zero
};

Digits Rounded(float value, int places) {
    // A float converts to double exactly, and enough fixed digits of the double are the exact
    // decimal value; rounding it by hand rounds the true value, not a shortest form of it.
    char buffer[256];
    const double magnitude = std::fabs(static_cast<double>(value));
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::fixed, kExactFractionDigits);
    const std::string_view exact(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t point = exact.find('.');
    const std::string_view fraction = exact.substr(point + 1);

    std::string digits(exact.substr(0, point));
    digits.append(fraction.substr(0, static_cast<std::size_t>(places)));
    if (fraction[static_cast<std::size_t>(places)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }

    Digits result;
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(places);
    result.fraction = digits.substr(wholeLength);
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    result.whole = firstSignificant < wholeLength
                       ? digits.substr(firstSignificant, wholeLength - firstSignificant)
                       : std::string();
    result.negative = std::signbit(value) && firstSignificant != std::string::npos;
    return result;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    out.reserve(whole.size() + whole.size() / 3);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }
bool IsDigitPatternChar(char c) { return IsPlaceholder(c) || c == '.' || c == ','; }

// Literal text of a custom pattern: characters with a meaning this formatter does not give
// (percent, sections, escapes, quotes, per-mille) make the pattern unsupported.
bool IsPlainLiteral(std::string_view text) {
    return text.find_first_of("0#.,%;\\'\"") == std::string_view::npos &&
           text.find("\u2030") == std::string_view::npos;
}

// "F2", "N", "n0": the standard fixed-point and number formats.
std::optional<std::string> Standard(float value, char letter, std::string_view precisionText) {
    int precision = 2;
    if (!precisionText.empty()) {
        if (precisionText.size() > 2) return std::nullopt;
        std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(),
                        precision);
    }
    const bool grouped = letter == 'N' || letter == 'n';
    if (!grouped && letter != 'F' && letter != 'f') return std::nullopt;

    const Digits digits = Rounded(value, precision);
    std::string text = digits.negative ? "-" : "";
    const std::string whole = digits.whole.empty() ? "0" : digits.whole;
    text += grouped ? Grouped(whole) : whole;
    if (precision > 0) text.append(".").append(digits.fraction);
    return text;
}

std::optional<std::string> Custom(float value, std::string_view format) {
    std::size_t bodyBegin = 0;
    while (bodyBegin < format.size() && !IsDigitPatternChar(format[bodyBegin])) ++bodyBegin;
    std::size_t bodyEnd = bodyBegin;
    while (bodyEnd < format.size() && IsDigitPatternChar(format[bodyEnd])) ++bodyEnd;
    const std::string_view prefix = format.substr(0, bodyBegin);
    const std::string_view body = format.substr(bodyBegin, bodyEnd - bodyBegin);
    const std::string_view suffix = format.substr(bodyEnd);
    if (!IsPlainLiteral(prefix) || !IsPlainLiteral(suffix)) return std::nullopt;

    const std::size_t point = body.find('.');
    const std::string_view wholePart = body.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    if (fractionPart.find_first_of(".,") != std::string_view::npos) return std::nullopt;

    int minWhole = 0;
    bool grouped = false;
    bool zeroSeen = false;
    for (std::size_t i = 0; i < wholePart.size(); ++i) {
        const char c = wholePart[i];
        if (c == ',') {
            // Only a separator between two placeholders groups; one before the point or at the
            // end would scale the value by a thousand, which is not supported.
            if (i == 0 || !IsPlaceholder(wholePart[i - 1]) || i + 1 == wholePart.size() ||
                !IsPlaceholder(wholePart[i + 1])) {
                return std::nullopt;
            }
            grouped = true;
            continue;
        }
        zeroSeen = zeroSeen || c == '0';
        if (zeroSeen) ++minWhole;  // every placeholder from the first '0' on shows a digit
    }
    const int maxFraction = static_cast<int>(fractionPart.size());
    const std::size_t lastZero = fractionPart.rfind('0');
    const int minFraction = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;
    if (wholePart.find_first_of("0#") == std::string_view::npos && maxFraction == 0) {
        return std::nullopt;  // no placeholder: nothing would show the value
    }
    if (maxFraction > kMaxPrecision) return std::nullopt;

    const Digits digits = Rounded(value, maxFraction);
    std::string fraction = digits.fraction;
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string whole = digits.whole;
    if (static_cast<int>(whole.size()) < minWhole) {
        whole.insert(0, static_cast<std::size_t>(minWhole) - whole.size(), '0');
    }
    std::string text = digits.negative ? "-" : "";
    text.append(prefix);
    text += grouped ? Grouped(whole) : whole;
    if (!fraction.empty()) text.append(".").append(fraction);
    text.append(suffix);
    return text;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NumberText::General(float value) { return LogHelper::ToText(value); }

std::string NumberText::Decimal(int32_t value) { return std::to_string(value); }

std::optional<std::string> NumberText::Format(float value, std::string_view format) {
    if (format.empty() || !std::isfinite(value)) return General(value);
    // A letter with nothing but digits after it is a standard format; anything else a custom
    // pattern.
    std::size_t digitsEnd = 1;
    while (digitsEnd < format.size() && IsDigit(format[digitsEnd])) ++digitsEnd;
    if (IsAsciiLetter(format[0]) && digitsEnd == format.size()) {
        return Standard(value, format[0], format.substr(1));
    }
    return Custom(value, format);
}

std::optional<std::string> NumberText::Composite(std::string_view pattern, float value) {
    std::string text;
    // Reserved only for a pattern longer than the string's own small buffer: a shorter one
    // mostly gives a text that fits that buffer, and reserving would allocate on every change.
    if (pattern.size() > text.capacity()) text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == '}') {
            if (!doubled) return std::nullopt;
            text += '}';
            ++i;
        } else if (c == '{') {
            if (doubled) {
                text += '{';
                ++i;
                continue;
            }
            const std::size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view item = pattern.substr(i + 1, close - i - 1);
            const std::size_t colon = item.find(':');
            const std::string_view index = item.substr(0, colon);
            const std::string_view format =
                colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
            // Argument 0 is the only one; "00" names it too.
            if (index.empty() || index.find_first_not_of('0') != std::string_view::npos) {
                return std::nullopt;
            }
            if (format.find('{') != std::string_view::npos) return std::nullopt;
            const std::optional<std::string> formatted = Format(value, format);
            if (!formatted) return std::nullopt;
            text += *formatted;
            i = close;
        } else {
            text += c;
        }
    }
    return text;
}
