/*
 * Parses JSON text into a tree of JsonNode values and escapes strings for writing. The parser is
 * recursive descent over a string view: Value looks at one character and hands over to the method
 * for that kind, and Object and Array call Value again for their contents. All methods share one
 * read position, which only moves forward, and return false as soon as something fails, so the
 * first failure ends the parse. AppendJsonString is the counterpart of the parser's string reading
 * and works without it.
 */
#include "engine/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

// Searching from the back makes the last duplicate win at the first hit: {"a":1,"a":2} gives 2. A
// node that is not an object has no members and gives nullptr. The pointer goes into the members
// vector, so it is good only until that vector changes.
const JsonNode* JsonNode::Find(std::string_view name) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->name == name) return &it->value;
    }
    return nullptr;
}

namespace {

// Bounds the recursion, so hostile or broken input cannot exhaust the call stack. The outermost
// object or array counts as level 1.
constexpr int kMaxDepth = 64;

// Holds a view, not a copy, so the text must stay alive during the parse. Throughout, pos_ never
// exceeds the text's size, which substr and the length subtraction in Hex4 depend on.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool Parse(JsonNode& out, std::string& error) {
        SkipSpace();
        if (!Value(out, 0)) {
            error = error_;
            return false;
        }
        // Without this check, text such as {} {} would be accepted on the strength of its first
        // value.
        SkipSpace();
        if (pos_ != text_.size()) {
            error = "unexpected text after the value";
            return false;
        }
        return true;
    }

private:
    // Returns false so that callers can write return Fail(...). The offset is where reading
    // stopped, which may be just past the offending character.
    bool Fail(const char* why) {
        if (error_.empty()) error_ = std::string(why) + " at offset " + std::to_string(pos_);
        return false;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Callers test AtEnd first, as there is no bounds check here.
    char Peek() const { return text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos_;
        }
    }
    // Moves on only when the whole word matches; otherwise the position stays, so another form can
    // be tried. What follows the word is not examined: in [truex] the word is taken and the array
    // then refuses the x.
    bool Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Expects leading space to be skipped already, and leaves the position just after the value.
    // The kind is set before the contents are read, so a failed parse can leave a partly filled
    // node.
    bool Value(JsonNode& out, int depth) {
        if (AtEnd()) return Fail("missing value");
        switch (Peek()) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"':
                out.kind = JsonNode::Kind::String;
                return String(out.text);
            case 't':
            case 'f':
                out.kind = JsonNode::Kind::Boolean;
                out.boolean = Peek() == 't';
                return Word(out.boolean ? "true" : "false") || Fail("bad word");
            case 'n':
                out.kind = JsonNode::Kind::Null;
                return Word("null") || Fail("bad word");
            default:
                return Number(out);
        }
    }

    bool Object(JsonNode& out, int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        out.kind = JsonNode::Kind::Object;
        ++pos_;
        SkipSpace();
        // The comma operator steps past the brace and then returns true. An empty object is
        // recognised only here, before the loop, so {"a":1,} is refused: after a comma a member
        // name must follow.
        if (!AtEnd() && Peek() == '}') return ++pos_, true;
        for (;;) {
            SkipSpace();
            if (AtEnd() || Peek() != '"') return Fail("expected a member name");
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':') return Fail("expected ':'");
            ++pos_;
            SkipSpace();
            // The member is added first and its value parsed in place, which saves moving a
            // finished subtree. The reference stays good because nested values grow their own
            // vectors, not this one.
            out.members.push_back({std::move(name), JsonNode{}});
            if (!Value(out.members.back().value, depth)) return false;
            SkipSpace();
            if (AtEnd()) return Fail("unterminated object");
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') return ++pos_, true;
            return Fail("expected ',' or '}'");
        }
    }

    bool Array(JsonNode& out, int depth) {
        if (depth > kMaxDepth) return Fail("nested too deeply");
        out.kind = JsonNode::Kind::Array;
        ++pos_;
        SkipSpace();
        if (!AtEnd() && Peek() == ']') return ++pos_, true;
        for (;;) {
            SkipSpace();
            // Parsed in place, as with object members. In [1,] the bracket after the comma is read
            // as a value and fails as a number.
            out.items.emplace_back();
            if (!Value(out.items.back(), depth)) return false;
            SkipSpace();
            if (AtEnd()) return Fail("unterminated array");
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') return ++pos_, true;
            return Fail("expected ',' or ']'");
        }
    }

    bool Hex4(uint32_t& unit) {
        if (text_.size() - pos_ < 4) return Fail("short \\u escape");
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            // Makes room for the next four bits, most significant digit first: 00e9 ends as 0xE9.
            unit <<= 4;
            if (c >= '0' && c <= '9') {
                unit |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                unit |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                unit |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return Fail("bad \\u escape");
            }
        }
        return true;
    }

    // Uses the shortest of the four UTF-8 lengths. For U+00E9 the two-byte case gives 0xC0 | 3 and
    // 0x80 | 0x29, that is C3 A9. The callers replace surrogate halves beforehand, and a joined
    // pair reaches 0x10FFFF at most, so four bytes suffice.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool String(std::string& out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return true;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be
            // negative and look like control characters.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t unit = 0;
                    if (!Hex4(unit)) return false;
                    if (unit >= 0xD800 && unit <= 0xDBFF && Word("\\u")) {
                        uint32_t low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                            break;
                        }
                        AppendUtf8(out, 0xFFFD);  // a lone half stands as the replacement mark
                        unit = low;
                    }
                    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
    }

    // The power of ten of a number's first significant digit, enough to tell a value too large
    // for a double from one too small.
    static int64_t DecimalExponent(std::string_view t) {
        int64_t exponent = 0;
        std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
        int64_t position = -1;  // of the first nonzero digit, counted from the decimal point
        int64_t integerDigits = 0;
        bool inFraction = false;
        int64_t fractionIndex = 0;
        for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
            if (t[i] == '.') {
                inFraction = true;
                continue;
            }
            if (!inFraction) {
                ++integerDigits;
                if (position < 0 && t[i] != '0') position = 0, integerDigits = 1;
            } else {
                ++fractionIndex;
                if (position < 0 && t[i] != '0') position = -fractionIndex;
            }
        }
        if (i < t.size()) {
            // from_chars accepts a minus but not a plus, so a plus is stepped over. Number has
            // already made sure that a digit follows.
            const char* from = t.data() + i + 1 + (t[i + 1] == '+' ? 1 : 0);
            auto result = std::from_chars(from, t.data() + t.size(), exponent);
            if (result.ec == std::errc::result_out_of_range) {
                // An exponent too long for 64 bits is replaced by a huge one of the same sign,
                // small enough that adding the digit count below cannot overflow.
                exponent = *from == '-' ? -(int64_t{1} << 40) : (int64_t{1} << 40);
            }
        }
        if (position < 0) return std::numeric_limits<int64_t>::min();  // all zeros
        // With a nonzero integer part the lead is its digit count less one: 123e400 gives 2 + 400
        // = 402.
        const int64_t lead = position == 0 ? integerDigits - 1 : position;
        return lead + exponent;
    }

    bool Number(JsonNode& out) {
        out.kind = JsonNode::Kind::Number;
        // The three words are tried before the digits, since -Infinity begins with the same minus
        // as an ordinary number.
        if (Word("NaN")) return out.number = std::numeric_limits<double>::quiet_NaN(), true;
        if (Word("Infinity")) return out.number = std::numeric_limits<double>::infinity(), true;
        if (Word("-Infinity")) return out.number = -std::numeric_limits<double>::infinity(), true;
        // Two marks are kept: start includes the sign for the conversion, digits excludes it for
        // the checks on empty numbers and leading zeros.
        const std::size_t start = pos_;
        if (!AtEnd() && Peek() == '-') ++pos_;
        const std::size_t digits = pos_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
        if (pos_ == digits) return Fail("bad value");
        // A single 0 is fine, so 0 and -0.5 pass while 01 and -01 do not.
        if (text_[digits] == '0' && pos_ - digits > 1) return Fail("leading zero");
        bool integral = true;
        if (!AtEnd() && Peek() == '.') {
            integral = false;
            ++pos_;
            const std::size_t fraction = pos_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
            if (pos_ == fraction) return Fail("bad number");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            integral = false;
            ++pos_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++pos_;
            const std::size_t exponent = pos_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++pos_;
            if (pos_ == exponent) return Fail("bad number");
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (integral) {
            auto r = std::from_chars(first, last, out.integer);
            // An integer too long for 64 bits is not an error: isInteger stays false and the
            // double below carries the rounded value.
            out.isInteger = r.ec == std::errc() && r.ptr == last;
        }
        // Locale-independent; a value past double's range reads as infinity.
        auto r = std::from_chars(first, last, out.number);
        // from_chars reports too large and too small with the same code and stores no value, so
        // the decimal exponent decides: 1e400 becomes infinity, 1e-400 zero, both keeping their
        // sign.
        if (r.ec == std::errc::result_out_of_range) {
            const bool negative = *first == '-';
            if (DecimalExponent(std::string_view(first, static_cast<std::size_t>(last - first))) >
                0) {
                out.number = negative ? -std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::infinity();
            } else {
                out.number = negative ? -0.0 : 0.0;
            }
        } else if (r.ec != std::errc()) {
            return Fail("bad number");
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// On success error is left as it was, so callers must go by the return value. Resetting out first
// keeps members of an earlier parse from mixing with the new ones.
bool ParseJson(std::string_view text, JsonNode& out, std::string& error) {
    out = JsonNode{};
    return Parser(text).Parse(out, error);
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace engine
