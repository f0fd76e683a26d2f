#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace engine {

/// Thrown by a program's body for arguments that parse but make no sense.
struct UsageError {
    std::string message;
};

/// The arguments of a program, and the manners that all programs share: `--help`, one line and exit code 2 for a
/// bad argument, one line and exit code 1 for an error.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& purpose);
    ~CommandLine();

    /// `name` is "--option" or, for a required argument that goes by its position, a word such as "SCRIPT".
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, int& value, const std::string& help);
    /// An option followed by exactly `count` values.
    void Option(const std::string& name, std::vector<std::string>& values, int count, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// Fills in the options, runs `body` and gives the exit code.
    int Run(int argc, const char* const* argv, const std::function<int()>& body);

private:
    std::unique_ptr<CLI::App> parser;
};

} // namespace engine
