#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The three severities of the engine's log; they are never merged.
enum class LogSeverity { Info, Warning, Error };

/// Where log lines end up. Implementations are called on the main thread only.
class LogSink {
public:
    virtual ~LogSink() = default;
    /// Receives one line, exactly as written (no severity word or newline added).
    virtual void Write(LogSeverity severity, std::string_view line) = 0;
};

/// Writes info lines to standard error as they are and prefixes warnings and errors so the three
/// severities stay apart on a terminal.
class StderrLogSink final : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view line) override;
};

/// One line kept by a MemoryLogSink.
struct LogLine {
    LogSeverity severity;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

/// Keeps every line in memory so tests can read the log line by line.
class MemoryLogSink final : public LogSink {
public:
    void Write(LogSeverity severity, std::string_view line) override;
    /// All lines so far, oldest first.
    const std::vector<LogLine>& Lines() const { return lines_; }
    /// The texts of the lines of one severity, oldest first.
    std::vector<std::string> Texts(LogSeverity severity) const;
    /// The texts of all lines, oldest first.
    std::vector<std::string> Texts() const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

/// The engine's log: forwards each line to one sink. The sink is not owned and must outlive its
/// use; with no sink set, lines go to standard error.
class Log {
public:
    void Write(LogSeverity severity, std::string_view line);
    void Info(std::string_view line) { Write(LogSeverity::Info, line); }
    void Warning(std::string_view line) { Write(LogSeverity::Warning, line); }
    void Error(std::string_view line) { Write(LogSeverity::Error, line); }
    /// Replaces the sink; nullptr restores standard error.
    void SetSink(LogSink* sink) { sink_ = sink; }

private:
    LogSink* sink_ = nullptr;
};

}  // namespace engine
