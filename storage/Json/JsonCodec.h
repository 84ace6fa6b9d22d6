#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "storage/Json/JsonValue.h"

namespace Trelk::Systems::Storage {

/// The one fault the reader reports: a \u escape not followed by four hexadecimal digits (cut
/// short by the end of the text, or holding another character). The message gives the byte
/// offset of the backslash.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's own JSON text codec: the save file's text is written and read by it alone.
///
/// Reading is lenient and never reports malformed structure: whatever cannot be read becomes
/// null (or a partial value), and whatever follows the first value is ignored. Writing gives
/// compact ASCII text without white space between tokens. Both work on UTF-8 text and apply the
/// save format's escaping rules per UTF-16 unit:
/// - written, every character outside U+0020..U+007E other than the short escapes (\b \t \n \f
///   \r \" \\) becomes \u and four lower-case hexadecimal digits, a character beyond U+FFFF its
///   surrogate pair as two such escapes; '/' is not escaped;
/// - read, the two escapes of a surrogate pair become that one character; a lone surrogate
///   escape is kept as the three bytes UTF-8 would give its code point, so it writes back as the
///   same escape;
/// - bytes of the input that are not UTF-8 each become U+FFFD (one per maximal ill-formed
///   subsequence, the usual decoder rule), in strings and words alike; the rest of the text is
///   read as usual. A text of the tree that is not UTF-8 is written the same way, as \ufffd.
///
/// Numbers never depend on the C locale: '.' is the decimal point everywhere.
///
/// Both calls are independent of each other and of other threads' calls: no shared state.
class JsonCodec {
public:
    /// The kinds of token the reader tells apart. The C library defines `NULL` as a macro, so
    /// that one kind is spelled NULL_.
    enum class Token : std::uint8_t {
        NONE = 0,  // end of the text, or a word that is not a keyword
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,
    };

    /// Reads one value (made per read; its steps live in JsonCodec.cpp).
    class Parser;
    /// Writes one value (made per write; its steps live in JsonCodec.cpp).
    class Writer;

    /// Objects and arrays nest this deep at most in a tree the reader returns (the outermost is
    /// level 1). One nested deeper reads as null: it is read past without recursion, consuming
    /// the same text it would have consumed, so what follows it reads as usual and a text of a
    /// million '[' cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    /// Reads the first value of a UTF-8 `text`; no text (std::nullopt) gives null. The tree is
    /// the caller's. Throws JsonFormatError for a broken \u escape, even inside a value that
    /// would be dropped.
    static JsonValue Deserialize(std::optional<std::string_view> text);

    /// Writes `value` as JSON text (ASCII only). Recurses once per nesting level of the tree,
    /// so keep trees built by hand about as shallow as the reader's (kMaxDepth).
    static std::string Serialize(const JsonValue& value);
};

}  // namespace Trelk::Systems::Storage
