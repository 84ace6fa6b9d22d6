#pragma once

#include <string>
#include <string_view>
#include <type_traits>

/// A text argument of the logger that may be missing: a null C string counts as empty text.
class LogText {
public:
    LogText() = default;
    LogText(const char* text)
        : text_(text != nullptr ? text : "") {}        // NOLINT: implicit on purpose
    LogText(std::string_view text) : text_(text) {}    // NOLINT
    LogText(const std::string& text) : text_(text) {}  // NOLINT
    std::string_view View() const { return text_; }

private:
    std::string_view text_;
};

/// Writes one diagnostic line, `tag` + ": " + `message`, to the engine's log at one of three
/// severities, when `level` is at least `minimumLevel`. Main thread only.
class LogHelper {
public:
    /// The threshold; lines below it are dropped. Nothing in the game changes it.
    static inline int minimumLevel = 0;

    static void Log(LogText message, LogText tag = {}, int level = 0);
    static void LogWarning(LogText message, LogText tag = {}, int level = 0);
    static void LogError(LogText message, LogText tag = {}, int level = 0);

    /// As Log, with `tag` + ": " + `message` used as a composite format text whose positional
    /// placeholders {0}, {1}, ... are replaced by the texts of `args` (booleans as "True" and
    /// "False"). "{{" and "}}" stand for single braces.
    template <class... Args>
    static void LogFormat(LogText message, LogText tag, int level, const Args&... args) {
        if (level < minimumLevel) return;
        const std::string texts[] = {std::string(), ToText(args)...};
        WriteFormatted(message, tag, texts + 1, sizeof...(Args));
    }

    /// Logs "This feature is still Work in Progress!" when `level` passes the threshold.
    static void LogWorkInProgress(int level);

    /// The text of a value as the logger prints it.
    static std::string ToText(bool value) { return value ? "True" : "False"; }
    static std::string ToText(const char* value) { return value != nullptr ? value : ""; }
    static std::string ToText(std::string_view value) { return std::string(value); }
    static std::string ToText(const std::string& value) { return value; }
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static std::string ToText(T value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatText(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return FloatText(static_cast<double>(value));
        } else {
            return std::to_string(value);
        }
    }

private:
    // Shortest text that reads back to the same value.
    static std::string FloatText(double value);
    static std::string FloatText(float value);
    static void WriteFormatted(LogText message, LogText tag, const std::string* args,
                               std::size_t count);
};
