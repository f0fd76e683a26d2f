/*
 * Turns calls for a mouse, keyboard, gamepad, touchscreen and tilt sensor into SDL input. Most
 * push one event onto SDL's queue, but the gamepad is a virtual joystick whose axes and buttons
 * are set directly, so PlugInPad has to come before SetPad. Positions arrive measured from the
 * bottom left and are flipped to SDL's top left on the way out.
 */
#include "driver/devices.h"

#include "engine/base/text/text.h"
#include "engine/ui/ui.h"

#include <SDL2/SDL.h>

namespace driver {
namespace {

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

} // namespace

void Devices::MoveMouse(Vec2 pixel) {
    mouse = pixel;
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = WindowPoint().x, .y = WindowPoint().y}});
}

// The event carries the position that MoveMouse stored last, so move first, then press.
void Devices::SetMouseButton(bool down) {
    const uint32_t type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = WindowPoint().x, .y = WindowPoint().y}});
}

void Devices::Wheel(Vec2 notches) {
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = notches.x, .preciseY = notches.y}});
}

void Devices::SetKey(const std::string& name, bool down) {
    drivesByPad = false;
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN)
        throw Error("there is no key {}", name);
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = scancode}}});
}

void Devices::Type(const std::string& text) {
    // One event for each character: the event's text is a small fixed array, and a UTF-8 character
    // takes at most four bytes. The rest of the array is zero, which ends the string.
    for (const char32_t character : DecodeUtf8(text)) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::ranges::copy(EncodeUtf8({&character, 1}), event.text.text);
        Push(event);
    }
}

bool Devices::PlugInPad() {
    if (padIndex >= 0)
        return false;
    // Without this hint SDL holds back gamepad presses while the window is not focused.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    if (padIndex < 0)
        throw Error("no gamepad could be plugged in ({})", SDL_GetError());
    return true;
}

bool Devices::IsPadAxis(const std::string& name) {
    return SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

void Devices::SetPad(const std::string& name, float value) {
    drivesByPad = true;
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(padIndex));
    if (IsPadAxis(name)) {
        const SDL_GameControllerAxis axisIndex = SDL_GameControllerGetAxisFromString(name.c_str());
        // A trigger's 0 to 1 is stretched over the whole axis: 0 gives -32767, 0.5 gives 0 and 1
        // gives 32767. Sticks already come as -1 to 1.
        const float travel = axisIndex >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 2 * value - 1 : value;
        SDL_JoystickSetVirtualAxis(pad, axisIndex, RoundToInt(Clamp(travel, -1, 1) * SDL_JOYSTICK_AXIS_MAX));
        return;
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        throw Error("a gamepad has no {}", name);
    SDL_JoystickSetVirtualButton(pad, button, value != 0);
}

void Devices::UnplugPad() {
    // The index goes back to -1, which lets PlugInPad attach a pad again.
    SDL_JoystickDetachVirtual(std::exchange(padIndex, -1));
}

void Devices::Touch(int finger, Finger what, Vec2 pixel) {
    const uint32_t type = what == Finger::Down ? SDL_FINGERDOWN : what == Finger::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    const Vec2 fraction = pixel / Ui::ScreenSize();
    // SDL wants touches as fractions from the top left: at a quarter of the height from the
    // bottom, y is 0.75.
    Push({.tfinger = {.type = type, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}});
}

void Devices::Tilt(Vec3 gravity) {
    // An accelerometer at rest reports the push against gravity, in m/s²: a pull of (0, -1, 0)
    // becomes about (0, 9.81, 0).
    const Vec3 force = gravity * -SDL_STANDARD_GRAVITY;
    Push({.sensor = {.type = SDL_SENSORUPDATE, .data = {force.x, force.y, force.z}}});
}

void Devices::LoseFocus() {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
}

IVec2 Devices::WindowPoint() const {
    return {mouse.x, Ui::ScreenSize().y - mouse.y};
}

} // namespace driver
