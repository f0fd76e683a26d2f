/*
 * Sends each line to standard error and to the registered listeners, all under one lock. The print
 * level filters the terminal output alone. Listeners register a pointer to their handler on
 * construction and remove it on destruction.
 */
#include "engine/base/log.h"

#include "engine/base/text/text.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Log {
    // Recursive because handlers run with the lock held and may themselves write to the log. It
    // also guards the sink, a single-threaded one without a lock.
    std::recursive_mutex mutex;
    spdlog::logger printer{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    LogLevel printedLevel = LogLevel::Info;
    std::vector<const LogListener::Handler*> listeners;

    Log() { printer.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }
};

Log& TheLog() {
    // Never freed, so that destructors of statics can still write.
    static Log& log = *new Log;
    return log;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void WriteLog(LogLevel level, std::string_view message) {
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    // Off ranks above Error, so setting it stops printing.
    if (level >= log.printedLevel)
        log.printer.log(PrinterLevel(level), WithoutMarkup(message)); // a terminal would show the tags
    for (const LogListener::Handler* listener : log.listeners)
        (*listener)(level, message);
}

void SetPrintedLogLevel(LogLevel level) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().printedLevel = level;
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
    // Waits for a line in progress on another thread, so the handler is not destroyed while that
    // thread calls it.
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().listeners, &handler);
}

} // namespace engine
