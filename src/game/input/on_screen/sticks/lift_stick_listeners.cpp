/*
 * Connects sticks to the hub's lift inputs on start, passing on only the vertical part of a
 * stick's value, within -1 to 1.
 */
#include "game/input/on_screen/sticks/lift_stick_listeners.h"

#include "game/input/hub/main_input_manager.h"

namespace game {
namespace {

void Connect(ValueOnScreenStick& stick, void (MainInputManager::*lift)(float) const) {
    MainInputManager* hub = &*MainInputManager::ins;
    stick.OnValueChanged.Subscribe(Bind(hub, [hub, lift](Vec2 value) { (hub->*lift)(Clamp(value.y, -1, 1)); }));
}

} // namespace

void FrontJoystickListener::Start() {
    Connect(*front, &MainInputManager::InputFrontLift);
}

void UIJoysticksBraviksSwitchesSuspension::Start() {
    // This override replaces the base's Start, so without the call the front stick would stay
    // unconnected.
    FrontJoystickListener::Start();
    Connect(*back, &MainInputManager::InputBackLift);
    Connect(*backLeft, &MainInputManager::InputBackLeftLift);
    Connect(*backRight, &MainInputManager::InputBackRightLift);
}

} // namespace game
