/*
 * Plays scripts against the running application, one line at a time. Play splits a line with
 * Line::Parse and hands it to Command::Execute, which looks up its function in a map filled by the
 * Command constructors. That function may move the game on through WaitOut, RunSeconds or
 * RunFrames, and the first two end in RunFrames, where pacing, the date and the frame tally are
 * kept. Errors logged meanwhile are stored by Hear until CheckLog judges them.
 */
#include "driver/driver.h"

#include "engine/async/background.h"
#include "engine/base/text/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

#include <atomic>
#include <iomanip>
#include <sstream>
#include <thread>

namespace driver {
namespace {

constexpr double longestBackgroundWait = 90; // seconds of the wall clock

/// The date as the frames move it, from the wall clock's at the first frame on. Unless the driver waits for others,
/// frames outrun the wall clock, and a server in the same process must see the time that the game has played: it
/// believes a contest only as far as its seconds allow.
std::atomic<int64_t> framedTicks = 0;

engine::DateTime FramedDate() {
    return engine::DateTime::FromTicks(framedTicks.load());
}

std::map<std::string, Command::Run>& Commands() {
    // Created on first use, so it exists for Command objects at file scope whatever order the
    // source files are initialised in.
    static std::map<std::string, Command::Run> commands;
    return commands;
}

} // namespace

Line Line::Parse(std::string_view text) {
    Line line;
    std::istringstream words{std::string(text)};
    words >> line.command;
    // Blanks are skipped before the end is tested, so trailing ones add no empty word. `expect
    // "Sold out" 3` gives a quoted `Sold out` and a plain `3`; the quote is peeked at because
    // reading the word strips it.
    for (Word word; words >> std::ws && !words.eof(); line.arguments.push_back(word)) {
        word.quoted = words.peek() == '"';
        if (!(words >> std::quoted(word.text)))
            throw Error("a closing quote is missing");
    }
    return line;
}

const Line::Word& Line::operator[](size_t index) const {
    if (!Has(index))
        throw Error("{} needs more words after it", command);
    return arguments[index];
}

float Line::Number(size_t index) const {
    if (const std::optional<float> number = ParseNumber<float>((*this)[index].text))
        return *number;
    throw Error("{} is not a number", (*this)[index].text);
}

void Driver::Play(const Path& script) {
    int number = 0;
    for (const std::string& raw : Split(ReadTextFile(script), '\n')) {
        const std::string_view text = Trim(raw);
        // Made before blank lines and comments are skipped, so that they count and the number
        // matches an editor's.
        const std::string here = fmt::format("{}:{}: {}", script.filename().string(), ++number, text);
        if (text.empty() || text.starts_with('#'))
            continue;
        {
            const std::scoped_lock lock(mutex);
            place = here;
        }
        try {
            Command::Execute(*this, Line::Parse(text));
        } catch (const std::exception& error) {
            // An included script adds its own place inside the outer one: `main.txt:4: include
            // login: login.txt:2: expect Ready: it is not on the screen`.
            throw Error("{}: {}", here, error.what());
        }
    }
}

void Driver::CheckLog() {
    const std::scoped_lock lock(mutex);
    for (const std::string& error : std::exchange(loggedErrors, {})) {
        const auto allowed = std::ranges::find_if(
            allowedErrors, [&](const std::string& text) { return error.find(text) != error.npos; });
        if (allowed == allowedErrors.end())
            throw Error("an error was logged: {}", error);
        // One allowance covers one error, so an error logged twice needs two. An allowance that
        // matched nothing stays for later checks.
        allowedErrors.erase(allowed);
    }
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (Application::Get().IsQuitting())
            throw Error("the game has quit");
        if (!Background::Get().WaitUntilFinished(longestBackgroundWait))
            throw Error("a request or a load never finished");

        // With another player on the line, the game keeps to the wall clock, as the network and the other game do.
        if (waitsForOthers) {
            const Clock::time_point due =
                pacedFrame + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::step));
            if (Clock::now() < due)
                std::this_thread::sleep_until(due);
            // Limits the catching up after a slow frame: following a stall of two seconds, the
            // schedule restarts 100 ms back, so only about that much is run without sleeping.
            pacedFrame = std::max(due, Clock::now() - std::chrono::milliseconds(100));
        }
        if (framedTicks.load() == 0 && !waitsForOthers) {
            // The real date has to be stored before FramedDate takes over, since that reads this
            // value; zero means that no framed date has begun.
            framedTicks = engine::DateTime::UtcNow().Ticks();
            engine::DateTime::SetClock(&FramedDate);
        }
        if (framedTicks.load() != 0)
            framedTicks += engine::FromSeconds(Time::step).count();
        const Clock::time_point start = Clock::now();
        Application::Get().RunFrame(Time::step);
        // Taking off the renderer's seconds leaves the logic. The waits above are not counted, as
        // the clock starts after them.
        const double logic =
            std::chrono::duration<double>(Clock::now() - start).count() - Renderer::Get().FrameStats().seconds;
        ++tally.frames;
        tally.logicSeconds += logic;
        tally.worstLogicSeconds = std::max(tally.worstLogicSeconds, logic);
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounded to whole frames: with a step of 1/60, half a second is 30 frames, and less than half
    // a step is none.
    RunFrames(RoundToInt(seconds / Time::step));
}

void Driver::WaitOut(const std::function<std::optional<std::string>()>& obstacle) {
    const double deadline = Time::UnscaledNow() + patience;
    const Clock::time_point realDeadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(patience));
    // The obstacle is asked before a frame runs, so a condition that already holds costs no time,
    // and the error tells the latest reason.
    for (auto reason = obstacle(); reason; reason = obstacle()) {
        // Alone, the wait ends by game time, however little real time has passed. With others,
        // both deadlines must be over.
        if (Time::UnscaledNow() > deadline && (!waitsForOthers || Clock::now() > realDeadline))
            throw Error(*reason);
        if (waitsForOthers && Time::UnscaledNow() > deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5)); // the other player's turn
        RunFrames();
    }
}

bool Driver::ConfirmsByPad() const {
    return device == Device::Either ? devices.DrivesByPad() : device == Device::Gamepad;
}

Json Driver::TakeFrameReport() {
    // The fresh tally also takes the present moment as its `since`, so the next report starts
    // here.
    const FrameTally taken = std::exchange(tally, {});
    // `fps` divides by real time, waits included: 120 frames in two seconds give 60. `logicMs` is
    // a mean over the frames, with the divisor held at 1 when none ran. The entries from `draws`
    // on are read now, not tallied.
    return Json::Members{
        {"frames", taken.frames},
        {"fps", taken.frames / std::chrono::duration<double>(Clock::now() - taken.since).count()},
        {"logicMs", 1000 * taken.logicSeconds / std::max(taken.frames, 1)},
        {"logicMsWorst", 1000 * taken.worstLogicSeconds},
        {"draws", Renderer::Get().FrameStats().draws},
        {"triangles", Renderer::Get().FrameStats().triangles},
        {"objects", Object::LiveCount()},
        {"rssMb", ResidentMemoryMb()},
    };
}

// Only stores the error, and leaves the throwing to CheckLog. The listener is the last member, so
// it is destroyed before the lock and the list used here.
void Driver::Hear(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (level == LogLevel::Error)
        loggedErrors.push_back(fmt::format("{} (at {})", message, place));
}

Command::Command(std::string name, Run run) {
    // Names have to be unique, as a later command replaces an earlier one of the same name.
    Commands()[std::move(name)] = run;
}

// Two words are tried as a name first: `print texts` becomes that command, and its arguments then
// count from the word after `texts`. The line is a copy, so a caller that repeats it, as `until`
// does, keeps its own intact.
void Command::Execute(Driver& driver, Line line) {
    if (line.Has(0) && Commands().contains(line.command + " " + line[0].text)) {
        line.command += " " + line[0].text;
        line.arguments.erase(line.arguments.begin());
    }
    const auto command = Commands().find(line.command);
    if (command == Commands().end())
        throw Error("there is no such command");
    command->second(driver, line);
}

} // namespace driver
