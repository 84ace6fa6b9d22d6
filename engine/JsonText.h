#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember;

/// One value of a small JSON tree, as the engine's JSON form of serialized fields needs it.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    /// For numbers written without fraction or exponent that fit 64 bits: the exact value.
    bool isInteger = false;
    int64_t integer = 0;
    std::string text;
    std::vector<JsonNode> items;
    std::vector<JsonMember> members;

    /// The member named `name` of an object (the last one when repeated), or nullptr.
    const JsonNode* Find(std::string_view name) const;
};

/// One member of a JSON object.
struct JsonMember {
    std::string name;
    JsonNode value;
};

/// Reads strict JSON text, plus the words NaN, Infinity and -Infinity as numbers, into `out`.
/// Nesting deeper than 64 levels, trailing text and malformed input are refused: returns false
/// with a reason in `error`.
bool ParseJson(std::string_view text, JsonNode& out, std::string& error);

/// Appends `text` as a JSON string: quotes, backslashes and control characters escaped, other
/// bytes (UTF-8) as they are.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
