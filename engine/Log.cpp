/*
 * Delivers log lines to the sink that is set, or to standard error when there is none; one sink
 * prints, the other stores lines for later queries.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void StderrLogSink::Write(LogSeverity severity, std::string_view line) {
    const char* prefix = severity == LogSeverity::Error     ? "[error] "
                         : severity == LogSeverity::Warning ? "[warning] "
                                                            : "";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void MemoryLogSink::Write(LogSeverity severity, std::string_view line) {
    // The text is copied because the view may not outlive the call.
    lines_.push_back({severity, std::string(line)});
}

std::vector<std::string> MemoryLogSink::Texts(LogSeverity severity) const {
    std::vector<std::string> out;
    for (const auto& l : lines_) {
        if (l.severity == severity) out.push_back(l.text);
    }
    return out;
}

std::vector<std::string> MemoryLogSink::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

void Log::Write(LogSeverity severity, std::string_view line) {
    if (sink_ != nullptr) {
        sink_->Write(severity, line);
        return;
    }
    // The fallback sink holds no state, so one per line is enough.
    StderrLogSink fallback;
    fallback.Write(severity, line);
}

}  // namespace engine
