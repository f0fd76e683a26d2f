/*
 * Binds a caller's variables to a CLI11 parser, then parses, runs the program's body and turns the
 * outcome into an exit code. Options must be declared before Run, and their variables must live
 * until it has parsed, because the parser writes into them by reference.
 */
#include "engine/base/system/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

namespace engine {

CommandLine::CommandLine(const std::string& program, const std::string& purpose)
    : parser(std::make_unique<CLI::App>(purpose, program)) {}

// Defined here because unique_ptr needs the complete CLI::App to delete it, and the header only
// declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    // A name without a leading dash goes by position and is required. The variable's value at this
    // moment becomes the default shown in the help.
    parser->add_option(name, value, help)->capture_default_str()->required(!name.starts_with('-'));
}

void CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    parser->add_option(name, value, help)->capture_default_str()->required(!name.starts_with('-'));
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, int count,
                         const std::string& help) {
    parser->add_option(name, values, help)->expected(count);
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& body) {
    const auto refuse = [&](std::string_view message) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser->get_name(), message);
        return 2;
    };
    // CallForHelp is itself a ParseError, so its handler must come first or --help would end with
    // code 2. UsageError is no std::exception and needs its own handler.
    try {
        parser->parse(argc, argv);
        return body();
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser->help());
        return 0;
    } catch (const CLI::ParseError& error) {
        return refuse(error.what());
    } catch (const UsageError& error) {
        return refuse(error.message);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", parser->get_name(), error.what());
        return 1;
    }
}

} // namespace engine
