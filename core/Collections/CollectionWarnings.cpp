/*
 * Turns a fixed message pattern and its values into one finished line and hands it to the logger.
 * The values travel as string views from the public functions through Warn to Fill, and nothing is
 * kept between calls.
 */
#include "core/Collections/CollectionWarnings.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Logging/LogHelper.h"

namespace collections_detail {

namespace {

// The empty text that fills {0} of the warnings about an empty result (see the header).
constexpr std::string_view kDefaultText = "";

// Replaces {0}, {1}, ... of `format` by `args`; the formats here hold no other braces.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string line;
    line.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            // A character below '0' wraps to a huge index, so it fails the range test and the
            // brace is copied as ordinary text.
            const auto index = static_cast<std::size_t>(format[i + 1] - '0');
            if (index < args.size()) {
                line.append(*(args.begin() + index));
                // With the loop's own increment this skips all three characters of "{0}".
                i += 2;
                continue;
            }
        }
        line += format[i];
    }
    return line;
}

void Warn(std::string_view format, std::initializer_list<std::string_view> args) {
    LogHelper::LogWarning(Fill(format, args), "", 0);
}

}  // namespace

void WarnSwap(int first, int second, std::size_t count) {
    const std::string a = std::to_string(first);
    const std::string b = std::to_string(second);
    const std::string n = std::to_string(count);
    Warn("Could not swap indexes: [{0}, {1}]. List count too low: [{2}].", {a, b, n});
}

void WarnEmpty() { Warn("Array length is 0. Returning default({0})", {kDefaultText}); }

// GetRandomSubset also logs this when too few elements differ, as when 2 are wanted from {7, 7,
// 7}.
void WarnArraySubset() {
    Warn("(Array length is 0 || objects < array.Length). Returning default({0})", {kDefaultText});
}

void WarnListSubset() {
    Warn("(List count is 0 || objects < list.Count). Returning default({0})", {kDefaultText});
}

}  // namespace collections_detail
