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

const Command commands[] = {
    {"click", &Click}, {"press", &Press}, {"release", &Release}, {"drag", &Drag},
    {"wheel", &Wheel}, {"key", &Key},     {"type", &Type},       {"pad", &Pad},
};

} // namespace
} // namespace driver
