#pragma once

#include "engine/base/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

/// Collects what is logged. Every test runs under one, and fails if it leaves an error that it did not expect.
class LogWatch {
public:
    /// The watch of the running test.
    static LogWatch& Current();

    /// Forgives the oldest logged error that contains `text`; says whether there was one.
    bool TakeError(std::string_view text);
    std::vector<std::string> TakeErrors();
    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;
    void Clear();

private:
    void Hear(engine::LogLevel level, std::string_view message);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::LogListener listener{[this](engine::LogLevel level, std::string_view message) { Hear(level, message); }};
};

} // namespace testing_support

/// Checks that an error containing `text` has been logged, and forgives it.
#define EXPECT_LOGGED_ERROR(text) EXPECT_TRUE(::testing_support::LogWatch::Current().TakeError(text))
/// Checks that a line of any level containing `text` has been logged.
#define EXPECT_LOGGED(text) EXPECT_GT(::testing_support::LogWatch::Current().Count(text), 0)
