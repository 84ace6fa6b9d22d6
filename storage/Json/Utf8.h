#pragma once

#include <string_view>

namespace Trelk::Systems::Storage {

/// The character that stands for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// One character read from UTF-8 bytes.
struct CodePoint {
    char32_t code;  // kReplacementCharacter when not valid
    int length;     // bytes it takes, at least 1
    bool valid;
};

/// Decodes the UTF-8 sequence at `p` (p < end). Bytes that are not UTF-8 give one invalid result
/// per maximal ill-formed subsequence: the longest start of a valid sequence, or one byte.
/// `surrogates` also accepts ED A0..BF xx, the form in which a JSON tree's text holds a lone
/// surrogate; well-formed UTF-8 input never holds one (in UTF-8 it is not a character).
inline CodePoint DecodeUtf8(const char* p, const char* end, bool surrogates) noexcept {
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) return {lead, 1, true};
    int more;
    char32_t code;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;                  // no overlong forms
        if (lead == 0xED && !surrogates) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {kReplacementCharacter, 1, false};
    }
    int length = 1;
    for (int i = 0; i < more; ++i) {
        if (end - p <= length) return {kReplacementCharacter, length, false};
        const auto next = static_cast<unsigned char>(p[length]);
        if (next < low || next > high) return {kReplacementCharacter, length, false};
        code = (code << 6) | (next & 0x3F);
        ++length;
        low = 0x80;
        high = 0xBF;
    }
    return {code, length, true};
}

/// Whether the whole text is well-formed UTF-8 (no surrogate either): whether DecodeUtf8 reads
/// every byte of it into a valid character.
inline bool IsUtf8(std::string_view text) noexcept {
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
        const CodePoint c = DecodeUtf8(p, end, false);
        if (!c.valid) return false;
        p += c.length;
    }
    return true;
}

}  // namespace Trelk::Systems::Storage
