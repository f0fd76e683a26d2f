/*
 * Registers commands that steer the script itself: playing another script in place, demanding that
 * a line fails, allowing a logged error, letting time pass and printing the frame figures.
 */
#include "driver/driver.h"
#include "engine/base/system/folders.h"

namespace driver {
namespace {

void Include(Driver& driver, const Line& line) {
    // Links are resolved first, so that the parent is that of the real content folder.
    const Path project = std::filesystem::canonical(ContentFolder()).parent_path();
    driver.Play(project / "tests/journeys/steps" / (line[0].text + ".txt"));
}

/// Passes only when the rest of the line fails, and for the reason given.
void ExpectFailure(Driver& driver, const Line& line) {
    const std::string& reason = line[0].text;
    const Line rest{line[1].text, {line.arguments.begin() + 2, line.arguments.end()}};
    try {
        Command::Execute(driver, rest);
    } catch (const Error& error) {
        // A failure for another reason goes on unchanged, so its own message is reported.
        if (std::string_view(error.what()).find(reason) == std::string_view::npos)
            throw;
        return;
    }
    // Thrown outside the `try`, or the handler above would catch it.
    throw Error("it did not fail");
}

const Command commands[] = {
    {"include", &Include},
    {"expect-failure", &ExpectFailure},
    {"expect-error", [](Driver& driver, const Line& line) { driver.AllowError(line[0].text); }},
    {"wait", [](Driver& driver, const Line& line) { driver.RunSeconds(line.Number(0)); }},
    {"print frame", [](Driver& driver, const Line&) { fmt::print("{}\n", driver.TakeFrameReport().Dump()); }},
};

} // namespace
} // namespace driver
