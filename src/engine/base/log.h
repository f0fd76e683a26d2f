#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log, on standard error. Any thread may write to it.
namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

void WriteLog(LogLevel level, std::string_view message);

/// Lines below this level are not printed; a `LogListener` still hears them.
void SetPrintedLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every line for as long as it exists, on the thread that wrote it, one line at a time.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Handler handler;
};

} // namespace engine
