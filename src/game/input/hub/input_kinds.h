#pragma once

namespace game {

/// What the car is steered with. Stored by number.
enum class SteeringType { BUTTONS, STEERING_WHEEL, ACCELEROMETER, GAMEPAD };

/// What an on-screen action button does.
enum class UIInputButtonAction {
    NONE,
    HANDBRAKE,
    RESET_CAR,
    CHANGE_CAMERA,
    LIGHT,
    PERMAMENT_HANDBRAKE,
    EMERGENCY_LIGHTS,
    FLASHING_LIGHTS,
    NEON_LIGHTS,
    HORN_SOUNDS,
    NITRO,
};

/// The axle that an on-screen suspension button works; `TWO` is both.
enum class SuspensionHandlerButton { NONE, FRONT, BACK, TWO };

} // namespace game
