#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The engine log: plain lines to stderr and, once a file is opened, to a log file.
/// Tests install a listener to read the lines that were written.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Also writes every line to this file (appending). Returns false if it cannot be opened.
    static bool OpenFile(const std::string& path);
    /// Replaces the listener that sees every line; pass nullptr to remove it.
    static void SetListener(Listener listener);
    /// Lines below this level are dropped (Info by default; Debug when ISLEBORN_DEBUG is set).
    static void SetMinimumLevel(LogLevel level);
    /// Stops writing to stderr (tests keep their output quiet); the listener still sees lines.
    static void SetQuiet(bool quiet);
};

}  // namespace engine
