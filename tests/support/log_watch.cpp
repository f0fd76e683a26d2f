/*
 * Stores each logged line in memory, and errors a second time in a list of their own, so that
 * tests can search the one and empty the other. One mutex guards both lists.
 */
#include "support/log_watch.h"

#include <algorithm>

namespace testing_support {
namespace {

auto Containing(std::string_view text) {
    // Holds a view, so the text must outlive the returned function.
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

} // namespace

LogWatch& LogWatch::Current() {
    static LogWatch watch;
    return watch;
}

void LogWatch::Hear(engine::LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(message);
    if (level == engine::LogLevel::Error)
        errors.emplace_back(message);
}

bool LogWatch::TakeError(std::string_view text) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(errors, Containing(text));
    if (found == errors.end())
        return false;
    // Only the first match goes, and `Count` still finds the line.
    errors.erase(found);
    return true;
}

std::vector<std::string> LogWatch::TakeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

int LogWatch::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}

void LogWatch::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
    errors.clear();
}

} // namespace testing_support
