/*
 * Plays at random for a given number of steps, each a click, a key, a push on the pad, typed text,
 * a turn of the wheel or a plain wait. Clicks and confirming presses first look at what they would
 * work on and are dropped if that would leave the game, which would end the run early. One
 * generator, made in Monkey, is handed to the helpers by reference.
 */
#include "driver/screen.h"
#include "engine/base/random.h"
#include "engine/base/text/text.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/ui.h"

namespace driver {
namespace {

constexpr const char* keys[] = {"Up", "Down", "Left", "Right", "Return", "Escape",    "Tab",      "Space",
                                "W",  "A",    "S",    "D",     "C",      "Backspace", "Keypad 8", "Keypad 5"};
constexpr const char* texts[] = {"a", "7", "Привет", "<b>", " ", "-1.5"};
constexpr const char* padButtons[] = {"a",    "b",      "x",      "y",       "start",        "back",
                                      "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};
constexpr const char* padAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

/// Whether it, or the text on it, says that it leaves the game.
bool Quits(Ref<Node> node) {
    // Null is what callers pass when nothing is selected or nothing handles the click.
    if (!node)
        return false;
    // Name and text are joined in lower case, so either is enough: a node named "QuitButton"
    // counts whatever it shows.
    const std::string words = ToLower(node->name + " " + TextOf(UiRect::Of(*node)));
    return words.find("quit") != words.npos || words.find("exit game") != words.npos;
}

/// What the pointer could work as things stand.
std::vector<Ref<UiRect>> UsableControls() {
    std::vector<Ref<UiRect>> controls = Controls();
    std::erase_if(controls, [](const Ref<UiRect>& control) { return Obstacle(*control).has_value(); });
    return controls;
}

void ClickSomething(Driver& driver, Random& random) {
    const std::vector<Ref<UiRect>> controls = UsableControls();
    // With nothing usable the whole screen is the area, so a click still lands somewhere.
    const Rect area = controls.empty() ? Rect{{}, Ui::ScreenSize()} : random.Pick(controls)->VisibleScreenRect();
    const Vec2 point = area.min + area.Size() * Vec2{random.Value(), random.Value()};
    // What lies at the point decides, not the control picked, as something else may be hit there.
    const Ref<UiRect> hit = Ui::Get().Raycast(point);
    if (hit && Quits(FindHandling<ClickHandler>(hit->GetNode())))
        return;

    driver.devices.MoveMouse(point);
    driver.devices.SetMouseButton(true);
    driver.RunFrames();
    // The release gets its frame from the end of Monkey's loop.
    driver.devices.SetMouseButton(false);
}

void PressSomeKey(Driver& driver, Random& random) {
    const std::string key = random.Pick(keys);
    if (key == "Return" && Quits(Focus::Get().Selected()))
        return;
    driver.devices.SetKey(key, true);
    driver.RunFrames(random.Range(1, 10));
    driver.devices.SetKey(key, false);
}

/// A button pressed, or a stick or trigger pushed somewhere and let go.
void PushThePad(Driver& driver, Random& random) {
    if (driver.devices.PlugInPad())
        driver.RunFrames(2);
    if (random.Value() < 0.4f) {
        const std::string axis = random.Pick(padAxes);
        driver.devices.SetPad(axis, random.Range(-1.0f, 1.0f));
        driver.RunFrames(random.Range(1, 20));
        // Without this the axis would stay pushed through the steps that follow.
        driver.devices.SetPad(axis, 0);
        return;
    }
    const std::string button = random.Pick(padButtons);
    if (button == "a" && Quits(Focus::Get().Selected()))
        return;
    driver.devices.SetPad(button, 1);
    driver.RunFrames(random.Range(1, 10));
    driver.devices.SetPad(button, 0);
}

// Fails on a screen that has offered nothing to press for longer than any loading takes: it has no way out.
void Monkey(Driver& driver, const Line& line) {
    constexpr double longestWithoutControls = 30; // seconds
    // Seeded by one draw from the shared generator, then separate, so that other draws from the
    // shared one do not shift the steps.
    Random random(Random::Shared().Bits());
    double lastUsable = Time::UnscaledNow();
    for (int step = 0; step < line.Number(0); ++step) {
        // Unscaled time keeps the limit in real seconds even if the game's clock is slowed or
        // stopped.
        if (!UsableControls().empty())
            lastUsable = Time::UnscaledNow();
        else if (Time::UnscaledNow() - lastUsable > longestWithoutControls)
            throw Error("Nothing could be pressed for {} s", longestWithoutControls);
        // The bounds are cumulative: 45% clicks, 20% keys, 15% pad, 5% text, 5% wheel and 10%
        // waiting. A roll of 0.82 types a text.
        const float roll = random.Value();
        if (roll < 0.45f)
            ClickSomething(driver, random);
        else if (roll < 0.65f)
            PressSomeKey(driver, random);
        else if (roll < 0.8f)
            PushThePad(driver, random);
        else if (roll < 0.85f)
            driver.devices.Type(random.Pick(texts));
        else if (roll < 0.9f)
            driver.devices.Wheel({0, random.Range(-3.0f, 3.0f)});
        else
            driver.RunSeconds(random.Range(0.1f, 0.6f));
        driver.RunFrames();
    }
}

const Command monkey("monkey", &Monkey);

} // namespace
} // namespace driver
