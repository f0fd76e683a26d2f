/*
 * Translates SDL events into reports to the input: keys, text, mouse, fingers, gamepads and the
 * accelerometer. Handle sorts the events by type and passes the longer cases on. Some state is
 * kept here because SDL reports single changes: a pad's arrows and stick axes are joined into
 * whole directions, and each finger holds a slot that serves as its pointer id. Pads are keyed by
 * SDL's instance id and must be opened before their events count.
 */
#include "engine/input/devices/device_reader.h"

#include "engine/base/log.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

constexpr uint32_t subsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

/// In the order of `SDL_GameControllerButton`, up to the direction pad.
constexpr std::string_view padButtonNames[] = {
    "buttonSouth", "buttonEast",     "buttonWest",      "buttonNorth",  "select",       "",
    "start",       "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder"};

/// From a fraction of the window, counted from its top left.
Vec2 PixelsAt(Vec2 fraction) {
    // The drawable size is in pixels, which on a dense screen outnumber the window's points. The y
    // axis is turned to count from the bottom.
    IVec2 pixels;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &pixels.x, &pixels.y);
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
}

Vec2 PixelsAtPoint(int x, int y) {
    IVec2 points;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &points.x, &points.y);
    // Half a point aims at its middle. In a window of 800 by 600 points drawn at 1600 by 1200
    // pixels, (0, 0) becomes (1, 1199).
    return PixelsAt((Vec2(x, y) + 0.5f) / Vec2(points));
}

} // namespace

DeviceReader::DeviceReader() {
    // SDL can make up mouse events from touches and touches from the mouse, and a tap would then
    // count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // Buttons go by their place rather than their printed letter, which padButtonNames relies on.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(subsystems) != 0)
        LogWarning("Gamepads will not work: {}", SDL_GetError());

    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index))
            input.AddDevice(DeviceKind::Accelerometer, "Accelerometer", "Accelerometer");
}

DeviceReader::~DeviceReader() {
    SDL_QuitSubSystem(subsystems);
}

void DeviceReader::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::string_view key = KeyNameAt(event.key.keysym.scancode); !key.empty())
            input.ReportKey(key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input.onText.Raise(event.text.text); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    // On arrival SDL gives a device index, on removal an instance id.
    case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto pad = pads.find(event.cbutton.which); pad != pads.end())
            HandlePadButton(pad->second, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // SDL's range is -32768 to 32767, so the far end would fall slightly below -1.
        if (const auto pad = pads.find(event.caxis.which); pad != pads.end())
            HandlePadAxis(pad->second, event.caxis.axis, std::max(event.caxis.value / 32767.0f, -1.0f));
        break;
    case SDL_SENSORUPDATE:
        // The sensor reports the force that holds the device up; games want the pull of gravity.
        input.ReportAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                 -SDL_STANDARD_GRAVITY);
        break;
    }
}

void DeviceReader::ReleaseAll() {
    // Only the device is kept. Arrows and sticks go back to rest, or an arrow whose release never
    // arrives would mix into the next direction.
    for (auto& [id, pad] : pads)
        pad = {pad.device};
    fingers.clear();
    input.ReleaseAll();
}

void DeviceReader::HandleMouse(const SDL_Event& event) {
    using enum PointerInput::Kind;
    if (event.type == SDL_MOUSEMOTION) {
        input.ReportPointer({Move, pointer_id::leftMouse, PixelsAtPoint(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        const Vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
        input.ReportPointer({Wheel, pointer_id::leftMouse, input.MousePosition(), notches});
    } else if (event.button.button <= SDL_BUTTON_RIGHT) {
        // Side buttons have higher numbers than the right one and do not get here.
        const int id = event.button.button == SDL_BUTTON_LEFT    ? pointer_id::leftMouse
                       : event.button.button == SDL_BUTTON_RIGHT ? pointer_id::rightMouse
                                                                 : pointer_id::middleMouse;
        input.ReportPointer(
            {event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, id, PixelsAtPoint(event.button.x, event.button.y)});
    }
}

void DeviceReader::HandleFinger(const SDL_Event& event) {
    using enum PointerInput::Kind;
    const std::optional<int64_t> finger = event.tfinger.fingerId;
    // A new finger takes the first free slot, others look for their own. If fingers hold slots 0
    // and 1 and the first lifts, the next one down gets 0 and the other keeps 1.
    auto slot = std::ranges::find(fingers, event.type == SDL_FINGERDOWN ? std::nullopt : finger);
    // A finger forgotten by ReleaseAll may still move or lift; it is ignored until it touches
    // anew.
    if (slot == fingers.end() && event.type != SDL_FINGERDOWN)
        return;
    if (slot == fingers.end())
        slot = fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : finger;

    const auto kind = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
    input.ReportPointer({kind, static_cast<int>(slot - fingers.begin()), PixelsAt({event.tfinger.x, event.tfinger.y})});
}

void DeviceReader::OpenPad(int index) {
    const int id = SDL_JoystickGetDeviceInstanceID(index);
    // A pad that is already open is skipped, or it would get a second device.
    SDL_GameController* controller = pads.contains(id) ? nullptr : SDL_GameControllerOpen(index);
    if (!controller)
        return;
    const SDL_GameControllerType type = SDL_GameControllerGetType(controller);
    const bool symbols =
        type == SDL_CONTROLLER_TYPE_PS3 || type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
    const std::string layout(symbols ? symbolPadLayout : letteredPadLayout);
    pads[id].device = input.AddDevice(DeviceKind::Gamepad, layout, layout);
}

void DeviceReader::ClosePad(int id) {
    if (const auto pad = pads.extract(id)) {
        input.RemoveDevice(*pad.mapped().device);
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    }
}

void DeviceReader::HandlePadButton(Pad& pad, int button, bool down) {
    if (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        auto& arrows = pad.arrows;
        arrows[button - SDL_CONTROLLER_BUTTON_DPAD_UP] = down;
        // The arrows are in SDL's order up, down, left, right; up and right together give (1, 1).
        input.ReportStick(*pad.device, "dpad", Vec2(arrows[3] - arrows[2], arrows[0] - arrows[1]));
    } else if (button < std::ssize(padButtonNames) && !padButtonNames[button].empty()) {
        input.ReportButton(*pad.device, padButtonNames[button], down);
    }
}

void DeviceReader::HandlePadAxis(Pad& pad, int axisIndex, float value) {
    if (axisIndex >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool left = axisIndex == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        input.ReportButton(*pad.device, left ? "leftTrigger" : "rightTrigger", Clamp01(value));
        return;
    }
    // Axes 0 and 1 are the left stick's x and y, 2 and 3 the right's. Axis 3 goes to the y of
    // stick 1, negated because SDL counts downwards.
    Vec2& stick = pad.sticks[axisIndex / 2];
    stick[axisIndex % 2] = axisIndex % 2 == 0 ? value : -value;
    input.ReportStick(*pad.device, axisIndex < 2 ? "leftStick" : "rightStick", stick);
}

} // namespace engine
