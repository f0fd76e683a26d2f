/*
 * Builds the set of controls that a device has and finds them again by name, usage or binding
 * path. The constructor picks the set from the device's kind, using one shared table of keys, one
 * of gamepad buttons, or names written in place. `Input` looks controls up by these same names and
 * writes their values, so a name changed here must change there too. Lookup never uses the display
 * names.
 */
#include "engine/input/devices/input_device.h"

#include "engine/async/time.h"
#include "engine/base/errors.h"
#include "engine/base/text/enum_name.h"
#include "engine/base/text/text.h"

#include <SDL2/SDL_scancode.h>

namespace engine {
namespace {

// The names are owned strings because those of letters, digits and function keys are put together
// at run time.
struct Key {
    int scancode;
    std::string name;
    std::string displayName;
};

std::vector<Key> ListKeys() {
    std::vector<Key> keys = {
        {SDL_SCANCODE_SPACE, "space", "Space"},
        {SDL_SCANCODE_RETURN, "enter", "Enter"},
        {SDL_SCANCODE_ESCAPE, "escape", "Esc"},
        {SDL_SCANCODE_TAB, "tab", "Tab"},
        {SDL_SCANCODE_BACKSPACE, "backspace", "Backspace"},
        {SDL_SCANCODE_DELETE, "delete", "Del"},
        {SDL_SCANCODE_INSERT, "insert", "Ins"},
        {SDL_SCANCODE_HOME, "home", "Home"},
        {SDL_SCANCODE_END, "end", "End"},
        {SDL_SCANCODE_PAGEUP, "pageUp", "Page Up"},
        {SDL_SCANCODE_PAGEDOWN, "pageDown", "Page Down"},
        {SDL_SCANCODE_CAPSLOCK, "capsLock", "Caps Lock"},
        {SDL_SCANCODE_LEFT, "leftArrow", "Left"},
        {SDL_SCANCODE_RIGHT, "rightArrow", "Right"},
        {SDL_SCANCODE_UP, "upArrow", "Up"},
        {SDL_SCANCODE_DOWN, "downArrow", "Down"},
        {SDL_SCANCODE_LSHIFT, "leftShift", "Left Shift"},
        {SDL_SCANCODE_RSHIFT, "rightShift", "Right Shift"},
        {SDL_SCANCODE_LCTRL, "leftCtrl", "Left Ctrl"},
        {SDL_SCANCODE_RCTRL, "rightCtrl", "Right Ctrl"},
        {SDL_SCANCODE_LALT, "leftAlt", "Left Alt"},
        {SDL_SCANCODE_RALT, "rightAlt", "Right Alt"},
        {SDL_SCANCODE_GRAVE, "backquote", "`"},
        {SDL_SCANCODE_MINUS, "minus", "-"},
        {SDL_SCANCODE_EQUALS, "equals", "="},
        {SDL_SCANCODE_LEFTBRACKET, "leftBracket", "["},
        {SDL_SCANCODE_RIGHTBRACKET, "rightBracket", "]"},
        {SDL_SCANCODE_BACKSLASH, "backslash", "\\"},
        {SDL_SCANCODE_SEMICOLON, "semicolon", ";"},
        {SDL_SCANCODE_APOSTROPHE, "quote", "'"},
        {SDL_SCANCODE_COMMA, "comma", ","},
        {SDL_SCANCODE_PERIOD, "period", "."},
        {SDL_SCANCODE_SLASH, "slash", "/"},
        {SDL_SCANCODE_KP_ENTER, "numpadEnter", "Num Enter"},
        {SDL_SCANCODE_KP_PLUS, "numpadPlus", "Num +"},
        {SDL_SCANCODE_KP_MINUS, "numpadMinus", "Num -"},
        {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply", "Num *"},
        {SDL_SCANCODE_KP_DIVIDE, "numpadDivide", "Num /"},
        {SDL_SCANCODE_KP_PERIOD, "numpadPeriod", "Num ."},
    };
    // SDL numbers the letters in alphabetical order, so i = 22 gives SDL_SCANCODE_W, "w" and "W".
    for (int i = 0; i < 26; ++i)
        keys.push_back({SDL_SCANCODE_A + i, std::string(1, 'a' + i), std::string(1, 'A' + i)});
    // i = 0 gives "1" and i = 9 gives "0". The number pad runs in the same order, so one loop
    // serves both.
    for (int i = 0; i < 10; ++i) {
        const std::string digit = std::to_string((i + 1) % 10); // the codes run from 1 to 9, then 0
        keys.push_back({SDL_SCANCODE_1 + i, digit, digit});
        keys.push_back({SDL_SCANCODE_KP_1 + i, "numpad" + digit, "Num " + digit});
    }
    // SDL's codes are consecutive only up to F12; F13 starts another run, so a higher limit would
    // name the wrong keys.
    for (int i = 0; i < 12; ++i)
        keys.push_back({SDL_SCANCODE_F1 + i, fmt::format("f{}", i + 1), fmt::format("F{}", i + 1)});
    return keys;
}

// Built at the first call and then kept unchanged, so that the views which `KeyNameAt` returns
// stay valid.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = ListKeys();
    return keys;
}

// `lettered` and `symbol` are two labels for the same button, and the pad's layout decides between
// them. A row without a usage gets an empty one.
struct PadButton {
    const char* name;
    const char* lettered;
    const char* symbol;
    const char* usage = "";
};

constexpr PadButton padButtons[] = {
    {"buttonSouth", "A", "Cross", "Submit"},
    {"buttonEast", "B", "Circle", "Cancel"},
    {"buttonWest", "X", "Square"},
    {"buttonNorth", "Y", "Triangle"},
    {"leftShoulder", "LB", "L1"},
    {"rightShoulder", "RB", "R1"},
    {"leftTrigger", "LT", "L2"},
    {"rightTrigger", "RT", "R2"},
    {"leftStickPress", "LS Press", "L3"},
    {"rightStickPress", "RS Press", "R3"},
    {"start", "Start", "Options", "Menu"},
    {"select", "Select", "Share"},
};

} // namespace

// An unknown scancode gives an empty view, which must not go on to `InputDevice::operator[]`,
// since that throws for a name it lacks.
std::string_view KeyNameAt(int scancode) {
    const auto key = std::ranges::find(Keys(), scancode, &Key::scancode);
    return key == Keys().end() ? std::string_view() : key->name;
}

// Comparing frame numbers means that no flag has to be cleared each frame. A control that goes
// down and up within one frame answers yes to both this and `WasReleasedThisFrame`.
bool InputControl::WasPressedThisFrame() const {
    return pressedInFrame == Time::FrameCount();
}

bool InputControl::WasReleasedThisFrame() const {
    return releasedInFrame == Time::FrameCount();
}

// `Match` accepts this form, so a path made here finds the same control on a device of that kind.
std::string InputControl::Path() const {
    return fmt::format("<{}>/{}", EnumName(device.kind), name);
}

// The members are set before the body runs, which `AddGamepadControls` relies on when it reads
// `layout`. Inside the body, `name` and `layout` are the parameters, already moved from.
InputDevice::InputDevice(DeviceKind kind, std::string name, std::string layout)
    : kind(kind), name(std::move(name)), layout(std::move(layout)) {
    switch (kind) {
    case DeviceKind::Keyboard: AddKeys(); break;
    case DeviceKind::Mouse: AddMouseControls(); break;
    case DeviceKind::Gamepad: AddGamepadControls(); break;
    case DeviceKind::Touchscreen:
        // The star is part of the name and not a pattern: `Match` compares it literally.
        Add("touch*/position", "Touch Position", ControlKind::Position);
        Add("touch*/press", "Touch");
        break;
    // It has no controls, because `Input` keeps the acceleration as a vector of its own.
    case DeviceKind::Accelerometer: break;
    }
}

const InputControl* InputDevice::Find(std::string_view controlName) const {
    const auto found = std::ranges::find(controls, controlName, &InputControl::name);
    return found == controls.end() ? nullptr : &*found;
}

const InputControl& InputDevice::operator[](std::string_view controlName) const {
    if (const InputControl* control = Find(controlName))
        return *control;
    throw Error("A {} has no control {}", EnumName(kind), controlName);
}

// Splits at the first slash only, so "<Gamepad>/leftStick/up" asks a gamepad for "leftStick/up".
std::vector<const InputControl*> InputDevice::Match(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view wantedDevice = path.substr(0, slash);
    // This has to return before the next step: without a slash, `slash + 1` would wrap to 0 and
    // the whole path would be taken for a control.
    if (slash == path.npos || (wantedDevice != "*" && wantedDevice != "<" + EnumName(kind) + ">"))
        return {};

    const std::string_view wanted = path.substr(slash + 1);
    // "{Cancel}" has 8 characters, and the 6 after the brace are compared with the usage. "{}" is
    // too short to count, or it would match each control that has no usage.
    const bool byUsage = wanted.size() > 2 && wanted.starts_with('{');
    std::vector<const InputControl*> matches;
    for (const InputControl& control : controls)
        if (byUsage ? control.usage == wanted.substr(1, wanted.size() - 2) : control.name == wanted)
            matches.push_back(&control);
    return matches;
}

// A deque keeps its elements in place as it grows at the end, so pointers to earlier controls stay
// valid. Each control refers back to this device.
InputControl& InputDevice::Add(std::string controlName, std::string displayName, ControlKind controlKind) {
    controls.push_back({*this, std::move(controlName), std::move(displayName), controlKind});
    return controls.back();
}

// "leftStick" becomes seven controls: itself, four directions as buttons, and two signed axes.
// `Input::SetWithDirections` writes the same seven, so the two lists must agree.
void InputDevice::AddWithDirections(const std::string& controlName, const std::string& displayName,
                                    ControlKind controlKind) {
    Add(controlName, displayName, controlKind);
    for (const std::string direction : {"Up", "Down", "Left", "Right"})
        Add(controlName + "/" + ToLower(direction), displayName + " " + direction);
    Add(controlName + "/x", displayName + " X", ControlKind::Axis);
    Add(controlName + "/y", displayName + " Y", ControlKind::Axis);
}

void InputDevice::AddKeys() {
    for (const Key& key : Keys()) {
        InputControl& control = Add(key.name, key.displayName);
        if (key.name == "enter" || key.name == "numpadEnter")
            control.usage = "Submit";
        else if (key.name == "escape")
            control.usage = "Cancel";
    }
    // `Input::ReportKey` works these out from the left and right keys. Being synthetic, they do
    // not count as a second button press.
    for (const std::string modifier : {"Shift", "Ctrl", "Alt"})
        Add(ToLower(modifier), modifier).synthetic = true;
}

// The button names must match those that `MouseButtonName` in input.cpp returns.
void InputDevice::AddMouseControls() {
    Add("position", "Mouse Position", ControlKind::Position);
    Add("delta", "Mouse Movement", ControlKind::Delta);
    AddWithDirections("scroll", "Scroll", ControlKind::Delta);
    Add("leftButton", "LMB");
    Add("rightButton", "RMB");
    Add("middleButton", "MMB");
}

// The layout changes only the labels. A binding to "buttonSouth" works on either pad, shown as
// "Cross" or "A".
void InputDevice::AddGamepadControls() {
    for (const PadButton& button : padButtons)
        Add(button.name, layout == symbolPadLayout ? button.symbol : button.lettered).usage = button.usage;
    AddWithDirections("leftStick", "LS", ControlKind::Stick);
    AddWithDirections("rightStick", "RS", ControlKind::Stick);
    AddWithDirections("dpad", "D-Pad", ControlKind::Stick);
}

} // namespace engine
