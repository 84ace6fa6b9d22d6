#include "core/Logging/LogHelper.h"

#include <charconv>
#include <cmath>

#include "engine/World.h"

namespace {

void WriteLine(engine::LogSeverity severity, std::string_view line) {
    if (engine::World* world = engine::World::Current()) {
        world->GetLog().Write(severity, line);
    } else {
        // Before the engine runs there is no World; the line still reaches the terminal.
        engine::StderrLogSink().Write(severity, line);
    }
}

void WriteIfPassing(engine::LogSeverity severity, LogText message, LogText tag, int level) {
    if (level < LogHelper::minimumLevel) return;
    std::string line;
    line.reserve(tag.View().size() + 2 + message.View().size());
    line.append(tag.View()).append(": ").append(message.View());
    WriteLine(severity, line);
}

}  // namespace

void LogHelper::Log(LogText message, LogText tag, int level) {
    WriteIfPassing(engine::LogSeverity::Info, message, tag, level);
}

void LogHelper::LogWarning(LogText message, LogText tag, int level) {
    WriteIfPassing(engine::LogSeverity::Warning, message, tag, level);
}

void LogHelper::LogError(LogText message, LogText tag, int level) {
    WriteIfPassing(engine::LogSeverity::Error, message, tag, level);
}

void LogHelper::LogWorkInProgress(int level) {
    if (level < minimumLevel) return;
    Log("This feature is still Work in Progress!", "", 0);
}

namespace {
template <class F>
std::string ShortestText(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string LogHelper::FloatText(double value) { return ShortestText(value); }
std::string LogHelper::FloatText(float value) { return ShortestText(value); }

void LogHelper::WriteFormatted(LogText message, LogText tag, const std::string* args,
                               std::size_t count) {
    std::string format;
    format.append(tag.View()).append(": ").append(message.View());
    std::string line;
    line.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            line += c;  // "{{" or "}}"
            ++i;
            continue;
        }
        if (c == '{') {
            // {index}, optionally with an alignment or format part, which is ignored.
            std::size_t close = format.find('}', i);
            std::size_t index = 0;
            const char* begin = format.data() + i + 1;
            const char* end = close == std::string::npos ? nullptr : format.data() + close;
            if (end != nullptr) {
                auto parsed = std::from_chars(begin, end, index);
                const bool restOk = parsed.ec == std::errc() &&
                                    (parsed.ptr == end || *parsed.ptr == ',' || *parsed.ptr == ':');
                if (restOk && index < count) {
                    line += args[index];
                    i = close;
                    continue;
                }
            }
            // A placeholder without a matching argument is kept as written: the line is never
            // lost over a bad format.
        }
        line += c;
    }
    WriteLine(engine::LogSeverity::Info, line);
}
