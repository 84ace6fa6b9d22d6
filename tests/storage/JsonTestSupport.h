#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "storage/Json/JsonCodec.h"

namespace Trelk::Systems::Storage {

// GoogleTest prints values as the JSON text they write.
inline void PrintTo(const JsonValue& value, std::ostream* out) {
    *out << JsonCodec::Serialize(value);
}

}  // namespace Trelk::Systems::Storage

namespace json_test {

// Bytes outside printable ASCII as \xNN, so a failing case of a table names its input.
inline std::string Printable(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

}  // namespace json_test
