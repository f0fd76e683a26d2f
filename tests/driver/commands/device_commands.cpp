#include "driver/screen.h"

namespace driver {
namespace {

constexpr int framesHeld = 2; // long enough for a physics step to see it
constexpr int dragFrames = 12;

/// Without a word at that index, `set` goes down and up again.
void PressAsTold(Driver& driver, const Line& line, size_t index, const std::function<void(bool)>& set) {
    const std::string how = line.Has(index) ? line[index].text : "";
    if (!how.empty() && how != "down" && how != "up")
        throw Error("{} is neither down nor up", how);
    set(how != "up");
    driver.RunFrames(framesHeld);
    if (how.empty()) {
        set(false);
        driver.RunFrames();
    }
}

void Press(Driver& driver, const Line& line) {
    driver.devices.MoveMouse(Reach(driver, line[0]));
    driver.devices.SetMouseButton(true);
    driver.RunFrames(framesHeld);
}

void Release(Driver& driver, const Line&) {
    driver.devices.SetMouseButton(false);
    driver.RunFrames();
}

void Click(Driver& driver, const Line& line) {
    Press(driver, line);
    Release(driver, line);
}

/// By pixels to the right and down.
void Drag(Driver& driver, const Line& line) {
    const Vec2 way(line.Number(1), -line.Number(2));
    Press(driver, line);
    const Vec2 start = driver.devices.MousePosition();
    for (int frame = 1; frame <= dragFrames; ++frame) {
        driver.devices.MoveMouse(start + way * (1.0f * frame / dragFrames));
        driver.RunFrames();
    }
    Release(driver, line);
}

void Wheel(Driver& driver, const Line& line) {
    driver.devices.Wheel({0, line.Number(0)});
    driver.RunFrames();
}

void Key(Driver& driver, const Line& line) {
    PressAsTold(driver, line, 1, [&](bool down) { driver.devices.SetKey(line[0].text, down); });
}

void Type(Driver& driver, const Line& line) {
    driver.devices.Type(line[0].text);
    driver.RunFrames();
}

void Pad(Driver& driver, const Line& line) {
    if (driver.devices.PlugInPad())
        driver.RunFrames(2);
    if (!Devices::IsPadAxis(line[0].text))
        return PressAsTold(driver, line, 1, [&](bool down) { driver.devices.SetPad(line[0].text, down); });
    driver.devices.SetPad(line[0].text, line.Number(1));
    driver.RunFrames();
}

/// Presses the key or the gamepad's button that does the same on every screen, by the device of the run, with
/// `down` or `up` after it as `key` takes them.
void PressEither(Driver& driver, const Line& line, size_t how, const std::string& key, const std::string& padButton) {
    const bool byPad = driver.ConfirmsByPad();
    Line press{byPad ? "pad" : "key", {{byPad ? padButton : key}}};
    if (line.Has(how))
        press.arguments.push_back(line[how]);
    if (byPad)
        Pad(driver, press);
    else
        Key(driver, press);
}

void Arrow(Driver& driver, const Line& line) {
    static const std::map<std::string, std::string> padButtons{
        {"Left", "dpleft"}, {"Right", "dpright"}, {"Up", "dpup"}, {"Down", "dpdown"}};
    const auto arrow = padButtons.find(line[0].text);
    if (arrow == padButtons.end())
        throw Error("{} is not Left, Right, Up or Down", line[0].text);
    PressEither(driver, line, 1, arrow->first, arrow->second);
}

/// Plays the rest of the line only in the run by that device: where the runs of a script differ in more than what
/// `confirm`, `back` and `arrow` press.
void Only(Driver& driver, const Line& line, Driver::Device device) {
    if (driver.device == Driver::Device::Either)
        throw Error("only a script played by each device in turn has lines for one of them");
    if (driver.device == device)
        Command::Execute(driver, Line{line[0].text, {line.arguments.begin() + 1, line.arguments.end()}});
}

const Command commands[] = {
    {"click", &Click},
    {"press", &Press},
    {"release", &Release},
    {"drag", &Drag},
    {"wheel", &Wheel},
    {"key", &Key},
    {"type", &Type},
    {"pad", &Pad},
    {"confirm", [](Driver& driver, const Line& line) { PressEither(driver, line, 0, "Return", "a"); }},
    {"back", [](Driver& driver, const Line& line) { PressEither(driver, line, 0, "Escape", "b"); }},
    {"arrow", &Arrow},
    {"keyboard", [](Driver& driver, const Line& line) { Only(driver, line, Driver::Device::Keyboard); }},
    {"gamepad", [](Driver& driver, const Line& line) { Only(driver, line, Driver::Device::Gamepad); }},
};

} // namespace
} // namespace driver
