#pragma once

#include "driver/devices.h"
#include "engine/base/json/json.h"
#include "engine/base/log.h"
#include "engine/base/system/files.h"

#include <mutex>

namespace driver {

/// One line of a script, split into words. A word in double quotes may hold blanks.
struct Line {
    struct Word {
        std::string text;
        bool quoted = false;
    };

    static Line Parse(std::string_view text);

    /// These count from the word after the command. One that is missing or malformed is an error.
    const Word& operator[](size_t index) const;
    float Number(size_t index) const;
    bool Has(size_t index) const { return index < arguments.size(); }

    std::string command;
    std::vector<Word> arguments;
};

/// Plays scripts on the running application, and keeps its time.
class Driver {
public:
    /// Game seconds that a line waits for what it needs.
    static constexpr double patience = 20;

    /// Throws an `Error` that names the line which failed.
    void Play(const Path& script);
    /// Throws for the first logged error that no line allowed.
    void CheckLog();

    /// Each frame first waits for the requests and loads that are under way.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `obstacle` gives nothing. What it gives after `patience` becomes the error.
    void WaitOut(const std::function<std::optional<std::string>()>& obstacle);

    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

    /// With another player on the same server, a line also waits `patience` seconds of the wall clock before it
    /// fails, and frames come no faster than the wall clock, so that what one game streams the other can see.
    bool waitsForOthers = false;
    /// With other players: the folder shared with their scripts, where each leaves the others notes of what it has
    /// seen that they cannot (`tell` and `hear`).
    Path notes;
    /// A script written for both the keyboard and the gamepad is played once with each; this is the one of this run.
    enum class Device { Either, Keyboard, Gamepad };
    Device device = Device::Either;
    /// Whether `confirm`, `back` and `arrow` go by the gamepad: this run's device, else the one pressed last.
    bool ConfirmsByPad() const;

    /// The figures of the frames since the last call.
    Json TakeFrameReport();

    Devices devices;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point pacedFrame; ///< when the last frame was due, with another player

    struct FrameTally {
        int frames = 0;
        double logicSeconds = 0;
        double worstLogicSeconds = 0;
        Clock::time_point since = Clock::now();
    };

    void Hear(LogLevel level, std::string_view message);

    FrameTally tally;
    std::vector<std::string> allowedErrors;

    std::mutex mutex; ///< guards the two below
    std::string place;
    std::vector<std::string> loggedErrors;
    LogListener listener{[this](LogLevel level, std::string_view message) { Hear(level, message); }};
};

/// Adds a line to the script language. It stands at file scope, beside its function:
///
///     const Command wait("wait", [](Driver& driver, const Line& line) { driver.RunSeconds(line.Number(0)); });
///
/// A name may be two words, as in "print car". The function fails by throwing.
class Command {
public:
    using Run = void (*)(Driver&, const Line&);

    Command(std::string name, Run run);

    static void Execute(Driver& driver, Line line);
};

} // namespace driver
