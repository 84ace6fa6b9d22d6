#include "storage/Json/JsonCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "storage/Json/Utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Trelk::Systems::Storage {

namespace {

// ---------------------------------------------------------------------------------------------
// Tokens and character classes

using Token = JsonCodec::Token;

// The units that end a word besides white space.
constexpr std::string_view kWordBreak = "{}[],:\"";

constexpr std::uint8_t kSpaceByte = 1;  // ASCII white space
constexpr std::uint8_t kBreakByte = 2;  // one of kWordBreak
constexpr std::uint8_t kWideByte = 4;   // part of a multi-byte UTF-8 sequence (or not UTF-8)

constexpr std::array<std::uint8_t, 256> MakeByteClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0x09; c <= 0x0D; ++c) classes[c] = kSpaceByte;
    classes[' '] = kSpaceByte;
    for (char c : kWordBreak) classes[static_cast<unsigned char>(c)] = kBreakByte;
    for (int c = 0x80; c < 0x100; ++c) classes[c] = kWideByte;
    return classes;
}
constexpr std::array<std::uint8_t, 256> kByteClass = MakeByteClasses();

// What a token's first byte makes of it: the token in the low four bits, 1 in the high ones
// if the byte is consumed with it; kWordToken for the first byte of a word.
constexpr std::uint8_t kWordToken = 0xFF;
constexpr std::array<std::uint8_t, 256> MakeTokenStarts() {
    std::array<std::uint8_t, 256> starts{};
    for (auto& start : starts) start = kWordToken;
    auto set = [&starts](char c, Token token, bool consumed) {
        starts[static_cast<unsigned char>(c)] =
            static_cast<std::uint8_t>(static_cast<int>(token) | (consumed ? 0x10 : 0));
    };
    set('"', Token::STRING, false);
    set('{', Token::CURLY_OPEN, false);
    set('[', Token::SQUARED_OPEN, false);
    set(':', Token::COLON, false);
    set('-', Token::NUMBER, false);
    for (char c = '0'; c <= '9'; ++c) set(c, Token::NUMBER, false);
    set(',', Token::COMMA, true);
    set('}', Token::CURLY_CLOSE, true);
    set(']', Token::SQUARED_CLOSE, true);
    return starts;
}
constexpr std::array<std::uint8_t, 256> kTokenOf = MakeTokenStarts();

constexpr std::array<std::int8_t, 256> MakeHexValues() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<std::int8_t>(c - 'A' + 10);
    return values;
}
constexpr std::array<std::int8_t, 256> kHexValue = MakeHexValues();

// White space as the save format defines it: U+0009..U+000D, U+0020, U+0085, U+00A0 and the
// Unicode space, line and paragraph separators.
bool IsWhiteSpace(char32_t c) noexcept {
    if (c < 0x80) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    switch (c) {
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// ---------------------------------------------------------------------------------------------
// UTF-8 and UTF-16 units

// Writes `c` (up to U+10FFFF; a surrogate as its three-byte form) and returns the new end.
char* EncodeUtf8(char* o, char32_t c) noexcept {
    if (c < 0x80) {
        *o++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *o++ = static_cast<char>(0xC0 | (c >> 6));
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *o++ = static_cast<char>(0xE0 | (c >> 12));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *o++ = static_cast<char>(0xF0 | (c >> 18));
        *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return o;
}

constexpr char16_t HighSurrogate(char32_t c) noexcept {
    return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
}
constexpr char16_t LowSurrogate(char32_t c) noexcept {
    return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

// ---------------------------------------------------------------------------------------------
// Blocks of bytes. Strings are scanned a block at a time: one mask marks every byte of the
// block that stops a plain run, and the plain runs between the marks are copied with one
// unaligned block store each (the store may write past the run; the cursor then moves only past
// the run, and the room reserved covers the rest). SSE2 is always there on x86-64; elsewhere a
// 64-bit word serves as an eight-byte block.

#if defined(__SSE2__) && !defined(TRELK_JSON_PORTABLE_BLOCKS)
struct Block {
    static constexpr int kSize = 16;
    using Mask = std::uint32_t;  // bit i: byte i

    static __m128i Load(const char* p) noexcept {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    static void Copy(char* o, const char* p) noexcept {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), Load(p));
    }
    // The quote, the backslash and non-ASCII bytes (their top bit is the mask's own bit).
    static Mask ReadStops(const char* p) noexcept {
        const __m128i v = Load(p);
        const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
        const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
        return static_cast<Mask>(
            _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), v)));
    }
    // Everything outside 0x20..0x7E, the quote and the backslash. The signed compare counts
    // the non-ASCII bytes as below 0x20.
    static Mask WriteStops(const char* p) noexcept {
        const __m128i v = Load(p);
        const __m128i control = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));
        const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
        const __m128i backslash = _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'));
        const __m128i del = _mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F));
        return static_cast<Mask>(_mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(control, quote), _mm_or_si128(backslash, del))));
    }
    static int First(Mask mask) noexcept { return std::countr_zero(mask); }
    // The mask without the marks of bytes before `index` (index < kSize).
    static Mask From(Mask mask, int index) noexcept { return mask & (~Mask{0} << index); }
};
#else
static_assert(std::endian::native == std::endian::little, "the word's bytes in text order");
struct Block {
    static constexpr int kSize = 8;
    using Mask = std::uint64_t;  // bit 8i+7: byte i

    static constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
    static constexpr std::uint64_t kTops = 0x8080808080808080ull;
    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;

    static std::uint64_t Load(const char* p) noexcept {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }
    static void Copy(char* o, const char* p) noexcept { std::memcpy(o, p, 8); }
    // Top bit of each zero byte, and of no other byte (no borrow runs between bytes).
    static std::uint64_t Zeros(std::uint64_t w) noexcept {
        return ~(((w & kLows) + kLows) | w) & kTops;
    }
    static std::uint64_t Equal(std::uint64_t w, unsigned char c) noexcept {
        return Zeros(w ^ (kOnes * c));
    }
    static Mask ReadStops(const char* p) noexcept {
        const std::uint64_t w = Load(p);
        return Equal(w, '"') | Equal(w, '\\') | (w & kTops);
    }
    static Mask WriteStops(const char* p) noexcept {
        const std::uint64_t w = Load(p);
        return Zeros(w & 0xE0E0E0E0E0E0E0E0ull) | Equal(w, '"') | Equal(w, '\\') | Equal(w, 0x7F) |
               (w & kTops);
    }
    static int First(Mask mask) noexcept { return std::countr_zero(mask) >> 3; }
    static Mask From(Mask mask, int index) noexcept { return mask & (~Mask{0} << (index * 8)); }
};
#endif

// A block may be worked on where the text holds two more blocks from its start: the store of
// the last run reads up to a block past the block, and an escape or sequence that starts in it
// reaches six bytes at most beyond it.
constexpr std::ptrdiff_t kBlockReach = std::max(2 * Block::kSize, Block::kSize + 6);

bool IsReadStop(unsigned char c) noexcept { return c == '"' || c == '\\' || c >= 0x80; }

constexpr std::array<char, 256> MakeSimpleEscapes() {
    std::array<char, 256> escapes{};  // 0: not a one-character escape
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['/'] = '/';
    escapes['b'] = '\b';
    escapes['f'] = '\f';
    escapes['n'] = '\n';
    escapes['r'] = '\r';
    escapes['t'] = '\t';
    return escapes;
}
// For each byte after a backslash: the character it stands for, if it is a one-character escape.
constexpr std::array<char, 256> kSimpleEscape = MakeSimpleEscapes();

constexpr std::array<char, 128> MakeShortEscapes() {
    std::array<char, 128> escapes{};  // 0: copied as it is
    for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
    escapes[0x7F] = 'u';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}
// For each ASCII byte: what follows the backslash when it is escaped ('u' for \u00XX).
constexpr std::array<char, 128> kShortEscape = MakeShortEscapes();
bool IsPlainAscii(unsigned char c) noexcept { return c < 0x80 && kShortEscape[c] == 0; }

// A growable byte buffer written through a raw cursor, so hot loops check for room once per
// stretch instead of once per byte. Its size is its capacity; the cursor marks the content.
// Hot loops keep the cursor and the end of the room in locals: the buffer's own fields would
// have to be reloaded after every store through a char pointer, which may alias anything.
class ByteBuffer {
public:
    struct Room {
        char* cursor;
        char* limit;  // end of the room after the cursor
    };

    Room Start() noexcept { return {bytes_.data(), bytes_.data() + bytes_.size()}; }

    // At least `count` bytes of room after `cursor`; the bytes may move.
    Room Grow(char* cursor, std::size_t count) {
        const auto used = static_cast<std::size_t>(cursor - bytes_.data());
        if (bytes_.size() - used < count) {
            bytes_.resize(std::max(bytes_.size() * 2, used + count + 64));
        }
        return {bytes_.data() + used, bytes_.data() + bytes_.size()};
    }

    const char* Begin() const noexcept { return bytes_.data(); }

    // The content up to `cursor`, handed over.
    std::string Take(char* cursor) {
        bytes_.resize(static_cast<std::size_t>(cursor - bytes_.data()));
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

// ---------------------------------------------------------------------------------------------
// Reading

}  // namespace

// Reads one value from UTF-8 text in one pass, without copying the input. Strings are decoded
// into a scratch buffer that every string of the read reuses, so a string costs one allocation
// at most (none when short), and the steps recurse once per nested object or array, up to
// JsonCodec::kMaxDepth.
class JsonCodec::Parser {
public:
    /// Reads the first value of `jsonString`; whatever follows it is ignored. The parser lives
    /// for this call only, and is released also when the read fails.
    static JsonValue Parse(std::string_view jsonString) {
        Parser parser(jsonString);
        return parser.ParseTokenValue(parser.ReadToken());
    }

private:
    /// The units that end a word besides white space.
    static constexpr std::string_view WordBreak = kWordBreak;

    // The input text with a cursor: the parser's character reader. `pos == end` is the end of
    // the text. The text is the caller's and outlives the parser.
    struct CharacterReader {
        const char* const begin;
        const char* pos;
        const char* const end;
    };

    explicit Parser(std::string_view jsonString)
        : reader{jsonString.data(), jsonString.data(), jsonString.data() + jsonString.size()} {}

    // The next unit, not consumed (a whole character: the only units the reader looks at
    // this way, white space and word breaks, lie in the Basic Multilingual Plane).
    CodePoint PeekCharacter() const noexcept { return DecodeUtf8(reader.pos, reader.end, false); }
    // The next unit, consumed (callers make sure the text has one).
    CodePoint ReadCharacter() noexcept {
        const CodePoint c = PeekCharacter();
        reader.pos += c.length;
        return c;
    }

    static bool IsWordEnd(char32_t unit) noexcept {
        return IsWhiteSpace(unit) ||
               (unit < 0x80 && WordBreak.find(static_cast<char>(unit)) != std::string_view::npos);
    }

    // Compact text has no white space at all: one look settles that, inline.
    void SkipSpaces() noexcept {
        if (reader.pos == reader.end) return;
        const std::uint8_t cls = kByteClass[static_cast<unsigned char>(*reader.pos)];
        if (cls == kSpaceByte || cls == kWideByte) SkipSpacesFrom();
    }

    [[gnu::noinline]] void SkipSpacesFrom() noexcept {
        while (reader.pos < reader.end) {
            const std::uint8_t cls = kByteClass[static_cast<unsigned char>(*reader.pos)];
            if (cls == kSpaceByte) {
                ++reader.pos;
            } else if (cls != kWideByte) {
                return;
            } else {
                const CodePoint c = PeekCharacter();
                if (!c.valid || !IsWhiteSpace(c.code)) return;
                reader.pos += c.length;
            }
        }
    }

    // The units up to the next word end; callers make sure the first unit is none.
    std::string_view ReadWord() noexcept {
        const char* start = reader.pos;
        while (reader.pos < reader.end) {
            const std::uint8_t cls = kByteClass[static_cast<unsigned char>(*reader.pos)];
            if (cls == 0) {
                ++reader.pos;
            } else if (cls != kWideByte) {
                break;
            } else {
                const CodePoint c = PeekCharacter();
                if (c.valid && IsWordEnd(c.code)) break;
                reader.pos += c.length;
            }
        }
        return {start, static_cast<std::size_t>(reader.pos - start)};
    }

    Token ReadToken() noexcept {
        SkipSpaces();
        if (reader.pos == reader.end) return Token::NONE;
        const std::uint8_t entry = kTokenOf[static_cast<unsigned char>(*reader.pos)];
        if (entry == kWordToken) return ReadKeyword();
        reader.pos += entry >> 4;  // ',' '}' ']' are consumed here, the others by their readers
        return static_cast<Token>(entry & 0x0F);
    }

    [[gnu::noinline]] Token ReadKeyword() noexcept {
        const std::string_view word = ReadWord();
        if (word == "false") return Token::FALSE;
        if (word == "true") return Token::TRUE;
        if (word == "null") return Token::NULL_;
        return Token::NONE;
    }

    JsonValue ParseTokenValue(Token token) {
        switch (token) {
            case Token::STRING:
                return JsonValue(ParseString());
            case Token::NUMBER:
                return ParseNumber();
            case Token::TRUE:
                return JsonValue(true);
            case Token::FALSE:
                return JsonValue(false);
            case Token::CURLY_OPEN:
            case Token::SQUARED_OPEN: {
                if (depth_ == JsonCodec::kMaxDepth) {
                    SkipNested();
                    return JsonValue();
                }
                ++depth_;
                JsonValue nested = token == Token::CURLY_OPEN ? ParseObject() : ParseArray();
                --depth_;
                return nested;
            }
            default:
                return JsonValue();  // nothing more is consumed
        }
    }

    JsonValue ParseObject() {
        ++reader.pos;  // '{'
        // Keys are looked up once, when the object is complete: repeats are merged then.
        JsonMapBuilder map;
        for (;;) {
            if (reader.pos == reader.end ||
                *reader.pos != '"') {  // a key's opening quote needs no token step
                const Token token = ReadToken();
                if (token == Token::COMMA) continue;  // missing, doubled, trailing: all the same
                if (token == Token::NONE) return JsonValue();
                if (token == Token::CURLY_CLOSE) return JsonValue(std::move(map).Finish());
            }
            // Any other token starts a key; its first unit is taken for the opening quote.
            std::string key = ParseString();
            // Compact text has the colon, the value's opening quote and the comma right where
            // they are expected: a plain compare settles each, and the token step with its
            // tables runs only when it fails (it then reads exactly what it would have).
            if (reader.pos != reader.end && *reader.pos == ':') {
                ++reader.pos;
            } else {
                if (ReadToken() != Token::COLON) return JsonValue();
                ++reader.pos;  // ':'
            }
            if (reader.pos != reader.end && *reader.pos == '"') {
                map.Add(std::move(key), ParseString());  // the text made in place
            } else if (const Token value = ReadToken(); value == Token::STRING) {
                map.Add(std::move(key), ParseString());
            } else {
                map.Add(std::move(key), ParseTokenValue(value));
            }
            if (reader.pos != reader.end && *reader.pos == ',') ++reader.pos;
        }
    }

    JsonValue ParseArray() {
        ++reader.pos;  // '['
        JsonList list;
        for (;;) {
            const Token token = ReadToken();
            if (token == Token::COMMA) continue;
            if (token == Token::NONE) return JsonValue();
            if (token == Token::SQUARED_CLOSE) return JsonValue(std::move(list));
            if (token == Token::COLON) {
                // A ':' holds no element and is not consumed by the token step: taken as an
                // element it would come back forever. It is consumed and spoils the array, as a
                // stray word does; the enclosing level reads on after it.
                ++reader.pos;
                return JsonValue();
            }
            list.push_back(ParseTokenValue(token));  // a stray '}' gives a null element
        }
    }

    // Reads past an object or array opened at `reader.pos` that is nested too deep to build, with a
    // stack of open levels on the heap instead of recursion. Every step mirrors ParseObject and
    // ParseArray, so exactly the text they would have read is consumed; strings are decoded
    // as usual so that a broken \u escape fails the read here too.
    void SkipNested() {
        std::vector<bool> inObject;  // one per open level, innermost last
        auto open = [&](Token token) {
            ++reader.pos;
            inObject.push_back(token == Token::CURLY_OPEN);
        };
        open(*reader.pos == '{' ? Token::CURLY_OPEN : Token::SQUARED_OPEN);
        while (!inObject.empty()) {
            Token token = ReadToken();
            if (token == Token::COMMA) continue;
            if (inObject.back()) {
                if (token == Token::NONE || token == Token::CURLY_CLOSE) {
                    inObject.pop_back();
                    continue;
                }
                ParseString();  // the key
                if (ReadToken() != Token::COLON) {
                    inObject.pop_back();
                    continue;
                }
                ++reader.pos;
                token = ReadToken();  // the value
            } else {
                if (token == Token::NONE || token == Token::SQUARED_CLOSE) {
                    inObject.pop_back();
                    continue;
                }
                if (token == Token::COLON) {
                    ++reader.pos;
                    inObject.pop_back();
                    continue;
                }
            }
            switch (token) {
                case Token::CURLY_OPEN:
                case Token::SQUARED_OPEN:
                    open(token);
                    break;
                case Token::STRING:
                    ParseString();
                    break;
                case Token::NUMBER:
                    ReadWord();
                    break;
                default:
                    break;
            }
        }
    }

    // Consumes the opening quote (or the unit standing in for it) and reads up to the closing
    // quote, which is consumed, or the end of the text.
    std::string ParseString() {
        if (reader.pos == reader.end) return std::string();
        const char* p = reader.pos;
        ByteBuffer::Room room = scratch_.Start();
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
        } else {
            // Only a key can start this way (see ParseObject). One UTF-16 unit is dropped: of a
            // character beyond U+FFFF that is the high surrogate, and the low one stays.
            const CodePoint dropped = DecodeUtf8(p, reader.end, false);
            p += dropped.length;
            room = scratch_.Grow(room.cursor, 16);
            if (dropped.valid && dropped.code >= 0x10000) {
                room.cursor = AppendUnit(room.cursor, LowSurrogate(dropped.code));
            }
        }
        return DecodeString(room, p);
    }

    // Appends one UTF-16 unit. A low surrogate right after a high one completes a pair: the
    // pair becomes its one character, whichever way the two units arrived.
    char* AppendUnit(char* o, char16_t unit) noexcept {
        if (unit >= 0xDC00 && unit <= 0xDFFF && o - scratch_.Begin() >= 3) {
            const auto b0 = static_cast<unsigned char>(o[-3]);
            const auto b1 = static_cast<unsigned char>(o[-2]);
            if (b0 == 0xED && b1 >= 0xA0 && b1 <= 0xAF) {
                const char32_t high =
                    0xD000 | ((b1 & 0x3Fu) << 6) | (static_cast<unsigned char>(o[-1]) & 0x3Fu);
                const char32_t character = 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
                return EncodeUtf8(o - 3, character);
            }
        }
        return EncodeUtf8(o, unit);
    }

    char16_t ReadHexUnit(const char* u) const {
        // `u` points at the 'u' of the escape.
        if (reader.end - u > 4) {
            int value = 0;
            for (int i = 1; i <= 4; ++i) {
                const int digit = kHexValue[static_cast<unsigned char>(u[i])];
                if (digit < 0) break;
                value = value * 16 + digit;
                if (i == 4) return static_cast<char16_t>(value);
            }
        }
        throw JsonFormatError("broken \\u escape at byte " + std::to_string(u - 1 - reader.begin) +
                              " of the JSON text");
    }

    struct Decoded {
        const char* p;  // after what was decoded
        char* o;        // after what was written
    };

    // Decodes what stops a plain run at `p` other than the closing quote (a backslash and what
    // it escapes, or a non-ASCII sequence) to `o`: four bytes at most. The end of the text
    // ends the string. Cursors go in and out by value so that they stay in registers.
    Decoded DecodeStop(const char* p, char* o) {
        if (*p == '\\') {
            ++p;
            if (p == reader.end) return {p, o};
            if (const char simple = kSimpleEscape[static_cast<unsigned char>(*p)]) {
                *o++ = simple;
                return {p + 1, o};
            }
            if (*p == 'u') return {p + 5, AppendUnit(o, ReadHexUnit(p))};
            // Any other unit is dropped with the backslash; of a character beyond U+FFFF only
            // its high surrogate is.
            const CodePoint dropped = DecodeUtf8(p, reader.end, false);
            if (dropped.valid && dropped.code >= 0x10000) {
                o = AppendUnit(o, LowSurrogate(dropped.code));
            }
            return {p + dropped.length, o};
        }
        const CodePoint character = DecodeUtf8(p, reader.end, false);
        if (character.valid) {
            std::memcpy(o, p, static_cast<std::size_t>(character.length));
            o += character.length;
        } else {
            o = EncodeUtf8(o, kReplacementCharacter);
        }
        return {p + character.length, o};
    }

    // The rest of a string from `p`, appended at the room's cursor in the scratch buffer.
    std::string DecodeString(ByteBuffer::Room room, const char* p) {
        // Per block at most: the input it consumes (a block and an escape reaching past it)
        // three times over (a stray byte becomes U+FFFD), and the overhang of a block store.
        constexpr std::ptrdiff_t kRoom = 3 * (Block::kSize + 6) + Block::kSize;
        char* o = room.cursor;
        char* limit = room.limit;
        const char* const end = reader.end;
        for (;;) {
            if (limit - o < kRoom) {
                room = scratch_.Grow(o, kRoom);
                o = room.cursor;
                limit = room.limit;
            }
            if (end - p >= kBlockReach) {
                Block::Mask mask = Block::ReadStops(p);
                if (mask == 0) {
                    Block::Copy(o, p);
                    o += Block::kSize;
                    p += Block::kSize;
                    continue;
                }
                // Every mark of the block in turn, the runs between them copied whole.
                int at = 0;  // first byte of the block not yet consumed
                do {
                    const int stop = Block::First(mask);
                    Block::Copy(o, p + at);
                    o += stop - at;
                    if (p[stop] == '"') {
                        reader.pos = p + stop + 1;
                        return std::string(scratch_.Begin(), static_cast<const char*>(o));
                    }
                    const char* next = p + stop + 1;
                    if (const char simple = kSimpleEscape[static_cast<unsigned char>(*next)];
                        simple != 0 && p[stop] == '\\') {
                        *o++ = simple;  // the save file's \" and their like, on the spot
                        ++next;
                    } else {
                        const Decoded decoded = DecodeStop(p + stop, o);
                        next = decoded.p;
                        o = decoded.o;
                    }
                    at = static_cast<int>(next - p);
                    mask = at < Block::kSize ? Block::From(mask, at) : 0;
                } while (mask != 0);
                if (at < Block::kSize) {
                    Block::Copy(o, p + at);
                    o += Block::kSize - at;
                    at = Block::kSize;
                }
                p += at;
                continue;
            }
            // Near the end of the text, a byte at a time.
            if (p == end) break;  // a string cut off keeps what it has
            const auto c = static_cast<unsigned char>(*p);
            if (!IsReadStop(c)) {
                *o++ = *p++;
            } else if (c == '"') {
                ++p;
                break;
            } else {
                const Decoded decoded = DecodeStop(p, o);
                p = decoded.p;
                o = decoded.o;
            }
        }
        reader.pos = p;
        return std::string(scratch_.Begin(), static_cast<const char*>(o));
    }

    JsonValue ParseNumber() {
        const std::string_view word = ReadWord();
        const char* first = word.data();
        const char* last = first + word.size();
        if (word.find('.') == std::string_view::npos) {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(first, last, value);
            if (error != std::errc() || end != last) value = 0;
            return JsonValue(value);
        }
        return JsonValue(ParseFloating(word));
    }

    // An optional '-', decimal digits holding one '.', an optional exponent ('e' or 'E', an
    // optional sign, digits); anything else is 0.0. Beyond the range of a double the value is
    // an infinity, below it a zero, of the number's sign.
    static double ParseFloating(std::string_view word) noexcept {
        const std::size_t n = word.size();
        std::size_t i = 0;
        const bool negative = n > 0 && word[0] == '-';
        if (negative) ++i;
        int digits = 0;
        int dots = 0;
        int integerDigits = 0;
        int firstNonzero = -1;  // digits before the first nonzero one
        for (; i < n; ++i) {
            const char c = word[i];
            if (c == '.') {
                ++dots;
            } else if (c >= '0' && c <= '9') {
                if (c != '0' && firstNonzero < 0) firstNonzero = digits;
                ++digits;
                if (dots == 0) ++integerDigits;
            } else {
                break;
            }
        }
        if (digits == 0 || dots != 1) return 0.0;
        long exponent = 0;
        if (i < n) {
            if (word[i] != 'e' && word[i] != 'E') return 0.0;
            ++i;
            bool negativeExponent = false;
            if (i < n && (word[i] == '+' || word[i] == '-')) negativeExponent = word[i++] == '-';
            if (i == n) return 0.0;
            for (; i < n; ++i) {
                if (word[i] < '0' || word[i] > '9') return 0.0;
                exponent = std::min(exponent * 10 + (word[i] - '0'), 1'000'000L);
            }
            if (negativeExponent) exponent = -exponent;
        }
        double value = 0.0;
        const char* last = word.data() + n;
        const auto [end, error] =
            std::from_chars(word.data(), last, value, std::chars_format::general);
        if (error == std::errc::result_out_of_range) {
            // Out of range one way or the other: the decimal magnitude of the first nonzero
            // digit tells which (it is hundreds away from 0 either way).
            const long magnitude = exponent + integerDigits - firstNonzero;
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
            return negative ? -value : value;
        }
        return error == std::errc() && end == last ? value : 0.0;
    }

    CharacterReader reader;
    int depth_ = 0;       // objects and arrays open around the current position
    ByteBuffer scratch_;  // a string with escapes or non-ASCII bytes while it is decoded
};

namespace {

// ---------------------------------------------------------------------------------------------
// Writing

// Writes `value` rounded to `digits` significant digits in the save format's form: fixed
// notation while the exponent e of the first digit is in -5 < e < digits, else one digit, the
// further ones, 'E', the sign and at least two exponent digits; trailing zeros dropped.
template <class Float>
char* WriteRounded(char* o, Float value, int shortDigits, int longDigits) {
    if (std::isnan(value)) return std::copy_n("NaN", 3, o);
    if (std::isinf(value)) {
        return value < 0 ? std::copy_n("-Infinity", 9, o) : std::copy_n("Infinity", 8, o);
    }
    char text[64];
    int digits = shortDigits;
    auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    Float back{};
    const auto read = std::from_chars(text, written.ptr, back);
    if (read.ec != std::errc() || back != value) {
        digits = longDigits;
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                digits - 1);
    }
    // `text` is [-]d[.ddd]e(+|-)dd[d]
    const char* t = text;
    if (*t == '-') *o++ = *t++;
    char mantissa[24];
    int count = 0;
    mantissa[count++] = *t++;
    if (*t == '.') {
        for (++t; *t != 'e'; ++t) mantissa[count++] = *t;
    }
    ++t;  // 'e'
    const bool negativeExponent = *t++ == '-';
    int exponent = 0;
    for (; t < written.ptr; ++t) exponent = exponent * 10 + (*t - '0');
    if (negativeExponent) exponent = -exponent;
    while (count > 1 && mantissa[count - 1] == '0') --count;

    if (exponent > -5 && exponent < digits) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) *o++ = i < count ? mantissa[i] : '0';
            if (count > exponent + 1) {
                *o++ = '.';
                o = std::copy(mantissa + exponent + 1, mantissa + count, o);
            }
        } else {
            *o++ = '0';
            *o++ = '.';
            o = std::fill_n(o, -exponent - 1, '0');
            o = std::copy(mantissa, mantissa + count, o);
        }
        return o;
    }
    *o++ = mantissa[0];
    if (count > 1) {
        *o++ = '.';
        o = std::copy(mantissa + 1, mantissa + count, o);
    }
    *o++ = 'E';
    *o++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *o++ = '0';
    return std::to_chars(o, o + 8, magnitude).ptr;
}

}  // namespace

// Builds the text in one growing buffer; strings go out a block at a time between the bytes
// that need an escape.
class JsonCodec::Writer {
public:
    /// The compact text of `value`, from a writer made for this call.
    static std::string Serialize(const JsonValue& value) {
        Writer writer;
        const ByteBuffer::Room room = writer.builder.Grow(writer.builder.Start().cursor, 256);
        writer.o_ = room.cursor;
        writer.limit_ = room.limit;
        writer.SerializeValue(value);
        return writer.builder.Take(writer.o_);
    }

private:
    void Reserve(std::size_t count) {
        if (static_cast<std::size_t>(limit_ - o_) < count) {
            const ByteBuffer::Room room = builder.Grow(o_, count);
            o_ = room.cursor;
            limit_ = room.limit;
        }
    }

    void Append(std::string_view text) {
        Reserve(text.size());
        o_ = std::copy(text.begin(), text.end(), o_);
    }

    void SerializeValue(const JsonValue& value) {
        switch (value.Kind()) {
            case JsonKind::Null:
                Append("null");
                break;
            case JsonKind::Text:
                SerializeString(value.AsText());
                break;
            case JsonKind::Boolean:
                Append(value.AsBoolean() ? "true" : "false");
                break;
            case JsonKind::List:
                SerializeArray(value.AsList());
                break;
            case JsonKind::Map:
                SerializeObject(value.AsMap());
                break;
            default:
                SerializeScalar(value);
                break;
        }
    }

    void SerializeArray(const JsonList& list) {
        Append("[");
        bool first = true;
        for (const JsonValue& element : list) {
            if (!first) Append(",");
            first = false;
            SerializeValue(element);
        }
        Append("]");
    }

    void SerializeObject(const JsonMap& map) {
        Append("{");
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) Append(",");
            first = false;
            SerializeString(key);
            Append(":");
            SerializeValue(value);
        }
        Append("}");
    }

    void SerializeScalar(const JsonValue& value) {
        Reserve(32);
        switch (value.Kind()) {
            case JsonKind::Float32:
                o_ = WriteRounded(o_, value.AsFloat32(), 7, 9);
                break;
            case JsonKind::Integer:
                o_ = std::to_chars(o_, o_ + 32, value.AsInteger()).ptr;
                break;
            case JsonKind::UnsignedInteger:
                o_ = std::to_chars(o_, o_ + 32, value.AsUnsignedInteger()).ptr;
                break;
            case JsonKind::Floating:
                o_ = WriteRounded(o_, value.AsFloating(), 15, 17);
                break;
            default:
                break;  // every other kind is written by SerializeValue
        }
    }

    static char* WriteUnitEscape(char* o, char32_t unit) noexcept {
        constexpr std::string_view kHex = "0123456789abcdef";
        *o++ = '\\';
        *o++ = 'u';
        *o++ = kHex[(unit >> 12) & 0xF];
        *o++ = kHex[(unit >> 8) & 0xF];
        *o++ = kHex[(unit >> 4) & 0xF];
        *o++ = kHex[unit & 0xF];
        return o;
    }

    struct Escaped {
        const char* p;  // after what was escaped
        char* o;        // after what was written
    };

    // Writes the escape of what stops a plain run at `p` (a byte outside 0x20..0x7E, the quote
    // or the backslash, or a whole UTF-8 sequence, U+FFFD for bytes that are not UTF-8) to
    // `o`: twelve bytes at most. Cursors go in and out by value so that they stay in registers.
    static Escaped WriteStop(const char* p, const char* end, char* o) noexcept {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            const char escape = kShortEscape[c];
            if (escape == 'u') return {p + 1, WriteUnitEscape(o, c)};
            o[0] = '\\';
            o[1] = escape;
            return {p + 1, o + 2};
        }
        const CodePoint character = DecodeUtf8(p, end, true);
        if (character.code >= 0x10000) {
            o = WriteUnitEscape(o, HighSurrogate(character.code));
            o = WriteUnitEscape(o, LowSurrogate(character.code));
        } else {
            o = WriteUnitEscape(o, character.code);
        }
        return {p + character.length, o};
    }

    void SerializeString(std::string_view text) {
        // Per block at most: six bytes for each byte it consumes (a block and a sequence
        // reaching past it), and the overhang of a block store.
        constexpr std::ptrdiff_t kRoom = 6 * (Block::kSize + 4) + Block::kSize;
        const char* p = text.data();
        const char* const end = p + text.size();
        Reserve(1);
        char* o = o_;
        char* limit = limit_;
        *o++ = '"';
        for (;;) {
            if (limit - o < kRoom) {
                const ByteBuffer::Room room = builder.Grow(o, kRoom);
                o = room.cursor;
                limit = room.limit;
            }
            if (end - p >= kBlockReach) {
                Block::Mask mask = Block::WriteStops(p);
                if (mask == 0) {
                    Block::Copy(o, p);
                    o += Block::kSize;
                    p += Block::kSize;
                    continue;
                }
                int at = 0;  // first byte of the block not yet consumed
                do {
                    const int stop = Block::First(mask);
                    Block::Copy(o, p + at);
                    o += stop - at;
                    const Escaped escaped = WriteStop(p + stop, end, o);
                    o = escaped.o;
                    at = static_cast<int>(escaped.p - p);
                    mask = at < Block::kSize ? Block::From(mask, at) : 0;
                } while (mask != 0);
                if (at < Block::kSize) {
                    Block::Copy(o, p + at);
                    o += Block::kSize - at;
                    at = Block::kSize;
                }
                p += at;
                continue;
            }
            // Near the end of the text, a byte at a time.
            if (p == end) break;
            if (IsPlainAscii(static_cast<unsigned char>(*p))) {
                *o++ = *p++;
            } else {
                const Escaped escaped = WriteStop(p, end, o);
                p = escaped.p;
                o = escaped.o;
            }
        }
        o_ = o;
        limit_ = limit;
        Reserve(1);
        *o_++ = '"';
    }

    ByteBuffer builder;
    char* o_ = nullptr;
    char* limit_ = nullptr;  // end of the room after o_
};

JsonValue JsonCodec::Deserialize(std::optional<std::string_view> text) {
    if (!text || text->empty()) return JsonValue();
    return Parser::Parse(*text);
}

std::string JsonCodec::Serialize(const JsonValue& value) { return Writer::Serialize(value); }

}  // namespace Trelk::Systems::Storage
