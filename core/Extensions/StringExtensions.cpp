/*
 * Reads numbers and dates from text and reshapes words, first letters and accents. Number reading
 * runs through ReadNumber, which turns the parser's exceptions into an empty optional; the
 * nullable, TryParse and ParseAnyNumber forms build on that. The date reader checks fixed
 * character positions, while the letter and accent helpers use ICU because a UTF-8 character may
 * take several bytes.
 */
#include "core/Extensions/StringExtensions.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "core/Collections/ConvertExtensions.h"

namespace {

template <class N>
std::optional<N> ReadNumber(std::string_view text) {
    try {
        return collections_detail::ParseNumber<N>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class N>
bool TryRead(std::string_view text, N& result) {
    const std::optional<N> value = ReadNumber<N>(text);
    // The result is written on failure too, so a caller's earlier value never survives a failed
    // read.
    result = value.value_or(N{});
    return value.has_value();
}

// Reads exactly `digits` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
    // Too short a text gives empty here, which lets callers ask for positions past the end without
    // checking the length first.
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The pieces are views into `text`, so its storage must outlive them. Blanks at the ends or side
// by side give empty pieces, and an empty text gives one empty piece.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t blank; (blank = text.find(' ', start)) != std::string_view::npos;) {
        pieces.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::optional<int32_t> StringExtensions::ToNullableInt(std::string_view text) {
    return ReadNumber<int32_t>(text);
}
std::optional<int64_t> StringExtensions::ToNullableLong(std::string_view text) {
    return ReadNumber<int64_t>(text);
}
std::optional<float> StringExtensions::ToNullableFloat(std::string_view text) {
    return ReadNumber<float>(text);
}
std::optional<double> StringExtensions::ToNullableDouble(std::string_view text) {
    return ReadNumber<double>(text);
}

std::optional<std::chrono::sys_seconds> StringExtensions::ToNullableDateTime(
    std::string_view text) {
    using namespace std::chrono;
    text = collections_detail::Trimmed(text);
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    // The digit tests must come first: a day read at 8 proves at least ten characters, so indexing
    // 4 and 7 is within bounds.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                              std::chrono::day(*day)};
    // Rejects days the calendar lacks, such as 2023-02-29, which pass the digit tests.
    if (!date.ok()) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (text.size() > 10) {
        if (text[10] != ' ' && text[10] != 'T') return std::nullopt;
        const auto h = Digits(text, 11, 2);
        const auto m = Digits(text, 14, 2);
        if (!h || !m || text.size() < 16 || text[13] != ':') return std::nullopt;
        hour = *h;
        minute = *m;
        if (text.size() > 16) {
            const auto s = Digits(text, 17, 2);
            // The length must be exactly 19, so anything after the seconds, such as a zone letter
            // or a fraction, makes the whole text unreadable.
            if (!s || text[16] != ':' || text.size() != 19) return std::nullopt;
            second = *s;
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    // The date counts as midnight UTC and the time is added to it; a date alone stays at midnight.
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

bool StringExtensions::TryParse(std::string_view text, double& result) {
    return TryRead(text, result);
}
bool StringExtensions::TryParse(std::string_view text, float& result) {
    return TryRead(text, result);
}
bool StringExtensions::TryParse(std::string_view text, int32_t& result) {
    return TryRead(text, result);
}

// The order decides the value. An int comes first because a float cannot hold every int32:
// 16777217 would become 16777216. A float comes before a double, so "0.1" returns the nearest
// float widened, which Parse<float> can then hold exactly; the double nearest 0.1 would fail that
// test. A text like "1e300", beyond float's range, reaches the double step.
double StringExtensions::ParseAnyNumber(std::string_view text) {
    if (const auto i = ToNullableInt(text)) return *i;
    if (const auto f = ToNullableFloat(text)) return *f;
    if (const auto d = ToNullableDouble(text)) return *d;
    throw std::invalid_argument("The passed in string: [" + std::string(text) +
                                "] is not an int, float, or even double and you are trying to "
                                "parse it. Use TryParse instead.");
}

std::string StringExtensions::ReverseWords(std::string_view text) {
    const std::vector<std::string_view> pieces = SplitAtBlanks(text);
    std::string out;
    // Two blanks in a row survive through their empty piece: "a  b" splits into "a", "" and "b"
    // and comes back as "b  a".
    for (std::size_t i = pieces.size(); i-- > 0;) {
        out += pieces[i];
        if (i > 0) out += ' ';
    }
    return out;
}

std::string StringExtensions::Capitalize(const char* text) {
    // A string_view must not be built from a null pointer, so null becomes an empty text and meets
    // the same exception.
    return Capitalize(std::string_view(text != nullptr ? text : ""));
}

std::string StringExtensions::Capitalize(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("There is no first letter");
    // Upper-casing a single byte would break a first letter written with several bytes.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // The ICU macro takes 32-bit offsets. Capping the length loses nothing, since just the first
    // character is decoded and the rest is copied from `text` itself.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    int32_t end = 0;
    UChar32 letter = 0;
    // Moves `end` past the character read and sets `letter` negative when the bytes are malformed.
    U8_NEXT(bytes, end, length, letter);
    if (letter < 0) return std::string(text);
    uint8_t upper[U8_MAX_LENGTH];
    int32_t upperLength = 0;
    UBool failed = false;
    U8_APPEND(upper, upperLength, U8_MAX_LENGTH, u_toupper(letter), failed);
    if (failed) return std::string(text);
    std::string out(reinterpret_cast<const char*>(upper), static_cast<std::size_t>(upperLength));
    // The rest starts at `end`, not at upperLength, because the two forms can differ in size: "ı"
    // takes two bytes, its capital "I" one.
    out += text.substr(static_cast<std::size_t>(end));
    return out;
}

std::string StringExtensions::RemoveDiacritics(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
    // One check covers both lookups, as ICU calls do nothing once the status holds a failure. The
    // instances belong to ICU and must not be deleted.
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("RemoveDiacritics: no Unicode normaliser: ") +
                                 u_errorName(status));
    }
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString decomposed = decompose->normalize(source, status);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Decomposition has split "é" into "e" and a combining accent, so dropping the mark leaves
        // the plain letter. A letter with no decomposition, such as "ø", stays as it is.
        if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
        // Characters beyond U+FFFF take two UTF-16 units, so a step of one would land inside a
        // pair.
        i += U16_LENGTH(c);
    }
    // Composing again rejoins what was split but not removed, such as Korean syllables.
    const icu::UnicodeString composed = compose->normalize(kept, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("RemoveDiacritics: normalisation failed: ") +
                                 u_errorName(status));
    }
    std::string out;
    composed.toUTF8String(out);
    return out;
}
