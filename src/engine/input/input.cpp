/*
 * Turns reports from the devices into control values, and tells listeners and actions what
 * changed. A report sets controls through `Set`, which collects those that really differ, and then
 * `Dispatch` hands them out as one numbered event. `BeginFrame` has to run before the frame's
 * reports, because mouse movement and scrolling are summed over the frame.
 */
#include "engine/input/input.h"

#include "engine/async/time.h"
#include "engine/base/text/enum_name.h"
#include "engine/base/text/text.h"
#include "engine/input/actions/input_action.h"
#include "engine/input/actions/rebinding.h"

namespace engine {
namespace {

constexpr float deadZone = 0.125f;
constexpr float fullDeflection = 0.925f; // worn sticks no longer reach their rim

Vec2 WithoutDeadZone(Vec2 stick) {
    // Scales the length and not each axis, so the direction is kept. A length of 0.525 lies
    // halfway between the limits and comes out as 0.5.
    return Normalized(stick) * InverseLerp(deadZone, fullDeflection, glm::length(stick));
}

std::string_view MouseButtonName(int pointerId) {
    if (pointerId == pointer_id::leftMouse)
        return "leftButton";
    return pointerId == pointer_id::rightMouse ? "rightButton" : "middleButton";
}

} // namespace

Input::Input() {
    // The order matters: `Keyboard()`, `Mouse()` and `Touchscreen()` read the first three places.
    for (const DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Touchscreen})
        AddDevice(kind, EnumName(kind), EnumName(kind));
}

// New devices go to the end of the list, so the last gamepad found is the newest. When it is
// removed, the one before it takes over.
Ref<InputDevice> Input::Gamepad() const {
    Ref<InputDevice> latest;
    for (const std::shared_ptr<InputDevice>& device : devices)
        if (device->kind == DeviceKind::Gamepad)
            latest = device;
    return latest;
}

void Input::BeginFrame() {
    touches.BeginFrame();
    // The return to zero is dispatched like any other change, so that actions hear that the
    // movement stopped.
    if (Mouse()["delta"].value != Vec2() || Mouse()["scroll"].value != Vec2()) {
        Set(Mouse()["delta"], {});
        SetWithDirections(Mouse(), "scroll", {});
        Dispatch();
    }
    std::erase(liveActions, Ref<InputAction>());
    // Loops over a copy, because an action that runs here may change the list.
    if (std::ranges::any_of(liveActions, [](const Ref<InputAction>& action) { return action->awaitsInitialCheck; }))
        for (const Ref<InputAction>& action : std::vector(liveActions))
            if (action)
                action.Lock()->CheckInitialState();
}

InputDevice& Input::AddDevice(DeviceKind kind, std::string name, std::string layout) {
    const auto device = std::make_shared<InputDevice>(kind, std::move(name), std::move(layout));
    devices.push_back(device);
    DevicesChanged();
    return *device;
}

void Input::RemoveDevice(const InputDevice& device) {
    // Held buttons are let go and dispatched while the device is still listed, so that actions
    // bound to them hear the release.
    for (const InputControl& control : device.controls)
        Set(control, {});
    Dispatch();
    // Keeps the device alive until the end of this function, past its removal from the list and
    // the resolving of the actions.
    const auto leaving = Share(&device);
    std::erase(devices, leaving);
    DevicesChanged();
}

void Input::ReportKey(std::string_view key, bool down) {
    const InputDevice& keyboard = Keyboard();
    const InputControl& control = keyboard[key];
    const bool wasTyping = typing;
    // The key is set before its modifier, since `Dispatch` judges the event by its first control.
    // A repeat changes nothing here but still raises `onKeyStroke`.
    Set(control, {down, 0});
    // With both shift keys held, letting go of one leaves "shift" pressed.
    for (const std::string modifier : {"Shift", "Ctrl", "Alt"})
        Set(keyboard[ToLower(modifier)],
            {keyboard["left" + modifier].pressed || keyboard["right" + modifier].pressed, 0});
    Dispatch();
    // The key that begins the typing is not itself typed.
    if (down && typing == wasTyping)
        onKeyStroke.Raise(control);
}

void Input::ReportButton(const InputDevice& device, std::string_view button, float value) {
    Set(device[button], {value, 0});
    Dispatch();
}

void Input::ReportStick(const InputDevice& device, std::string_view stick, Vec2 value) {
    SetWithDirections(device, stick, WithoutDeadZone(value));
    Dispatch();
}

void Input::ReportPointer(const PointerInput& pointer) {
    // Remembered because `Dispatch` may end the rebinding. The input that ends it is then kept
    // from the `onPointer` listeners.
    const bool wasRebinding = static_cast<bool>(rebinding);
    pointer.pointerId < 0 ? ApplyMouse(pointer) : ApplyTouch(pointer);

    // Only fingers and the left button land as touches. The right and middle buttons fall through
    // to `Move`, which finds no touch with their ids and does nothing.
    if (pointer.kind == PointerInput::Kind::Wheel)
        touches.Wheel(pointer.wheel.y, Keyboard()["ctrl"].pressed);
    else if (pointer.kind == PointerInput::Kind::Down && pointer.pointerId >= pointer_id::leftMouse)
        touches.Land(pointer.pointerId, pointer.position);
    else
        touches.Move(pointer.pointerId, pointer.position);
    // The finger has already moved to its last position, and it is lifted before `Dispatch` so
    // that listeners see it so.
    if (pointer.kind == PointerInput::Kind::Up)
        touches.Lift(pointer.pointerId);

    Dispatch();
    if (!wasRebinding || rebinding)
        onPointer.Raise(pointer);
}

void Input::ReleaseAll() {
    // Goes through `ReportPointer`, so that `onPointer` listeners and the touches get the release
    // too. This also lifts the left button's touch, which the next loop leaves out.
    for (const int id : {pointer_id::leftMouse, pointer_id::rightMouse, pointer_id::middleMouse})
        if (Mouse()[MouseButtonName(id)].pressed)
            ReportPointer({PointerInput::Kind::Up, id, MousePosition()});
    for (const Touch& touch : std::vector(touches.All().begin(), touches.All().end()))
        if (touch.phase != TouchPhase::Ended && touch.pointerId >= 0)
            ReportPointer({PointerInput::Kind::Up, touch.pointerId, touch.position});

    // Each device gets its own dispatch, because an event names only one. Positions stay, as
    // letting go does not move the pointer.
    for (const std::shared_ptr<InputDevice>& device : std::vector(devices)) {
        for (const InputControl& control : device->controls)
            if (control.kind != ControlKind::Position)
                Set(control, {});
        Dispatch();
    }
}

void Input::ApplyMouse(const PointerInput& pointer) {
    const InputDevice& mouse = Mouse();
    // Must come before the position is overwritten. Moving from 100 to 104 and then to 110 within
    // a frame gives 4, then 10.
    Set(mouse["delta"], mouse["delta"].value + pointer.position - mouse["position"].value);
    Set(mouse["position"], pointer.position);
    if (pointer.kind == PointerInput::Kind::Wheel)
        SetWithDirections(mouse, "scroll", mouse["scroll"].value + pointer.wheel);
    else if (pointer.kind != PointerInput::Kind::Move)
        Set(mouse[MouseButtonName(pointer.pointerId)], {pointer.kind == PointerInput::Kind::Down, 0});
}

// Only the first finger drives the touchscreen's controls; the others are found in `touches`
// alone.
void Input::ApplyTouch(const PointerInput& pointer) {
    if (pointer.pointerId != 0)
        return;
    Set(Touchscreen()["touch*/position"], pointer.position);
    Set(Touchscreen()["touch*/press"], {pointer.kind != PointerInput::Kind::Up, 0});
}

void Input::Set(const InputControl& which, Vec2 value) {
    if (which.value == value)
        return;
    auto& control = const_cast<InputControl&>(which); // the devices are ours, and read-only to everyone else
    control.value = value;
    // `Dispatch` passes this same number to the actions, which ties the control to the event.
    control.changedInEvent = event;
    changed.push_back(&control);

    // A trigger at 0.5 becomes pressed, stays so at 0.4, and is released below 0.375.
    const float threshold = control.pressed ? InputControl::releasePoint : InputControl::pressPoint;
    const bool pressed = control.kind == ControlKind::Button && value.x >= threshold;
    if (std::exchange(control.pressed, pressed) != pressed)
        (pressed ? control.pressedInFrame : control.releasedInFrame) = Time::FrameCount();
}

// A value of (-0.6, 0.8) gives up 0.8, left 0.6, down and right 0, x -0.6 and y 0.8. Up and left
// both count as pressed.
void Input::SetWithDirections(const InputDevice& device, std::string_view name, Vec2 value) {
    const std::pair<const char*, float> parts[] = {
        {"up", std::max(value.y, 0.0f)},
        {"down", std::max(-value.y, 0.0f)},
        {"left", std::max(-value.x, 0.0f)},
        {"right", std::max(value.x, 0.0f)},
        {"x", value.x},
        {"y", value.y},
    };
    Set(device[name], value);
    for (const auto& [part, amount] : parts)
        Set(device[fmt::format("{}/{}", name, part)], {amount, 0});
}

void Input::Dispatch() {
    // The list is emptied before anyone is called, so that a report made by a listener starts an
    // event of its own.
    const std::vector<const InputControl*> controls = std::exchange(changed, {});
    const uint64_t current = event++;
    if (controls.empty())
        return;

    onDeviceEvent.Raise(controls.front()->device);
    // Controls that the rebinding takes reach neither `onAnyButtonPress` nor the actions.
    if (rebinding && rebinding.Lock()->Offer(controls))
        return;
    for (const InputControl* control : controls)
        if (control->pressed && control->WasPressedThisFrame() && !control->synthetic)
            onAnyButtonPress.Raise(*control);

    const InputControl& first = *controls.front();
    // Only presses stop here. Releases go on, so an action held when the typing began can still
    // end.
    if (typing && first.device.kind == DeviceKind::Keyboard && first.pressed && first.usage != "Cancel")
        return;
    // An action that a listener enables does not hear the event that caused it.
    for (const Ref<InputAction>& action : std::vector(liveActions))
        if (action && action->IsEnabled())
            action.Lock()->Hear(current);
}

// Actions resolve before the listeners are told, so a listener finds them up to date.
void Input::DevicesChanged() {
    for (const Ref<InputAction>& action : liveActions)
        if (action)
            action->Resolve();
    onDevicesChanged.Raise();
}

} // namespace engine
