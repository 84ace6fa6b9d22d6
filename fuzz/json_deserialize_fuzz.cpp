// Feeds arbitrary bytes to the save file's JSON reader, and whatever tree it returns through the
// writer and back. A broken \u escape (JsonFormatError) is an expected outcome; anything that
// escapes otherwise, a crash, a sanitizer report or a leak is a finding.
//
// What the writer wrote must read back without error, and from the second round on the text is
// a fixed point: the first round may still change numbers (2.0 is written "2" and reads back as
// an integer; 1E+15 reads back as 0; NaN as null), never anything after that.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/Json/JsonCodec.h"

using Trelk::Systems::Storage::JsonCodec;
using Trelk::Systems::Storage::JsonFormatError;
using Trelk::Systems::Storage::JsonValue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue tree;
    try {
        tree = JsonCodec::Deserialize(text);
    } catch (const JsonFormatError&) {
        return 0;
    }
    const std::string once = JsonCodec::Serialize(tree);
    for (const char c : once) {
        if (c < 0x20 || c > 0x7E) __builtin_trap();  // the writer's output is printable ASCII
    }
    const std::string twice = JsonCodec::Serialize(JsonCodec::Deserialize(once));
    const std::string thrice = JsonCodec::Serialize(JsonCodec::Deserialize(twice));
    if (thrice != twice) __builtin_trap();
    return 0;
}
