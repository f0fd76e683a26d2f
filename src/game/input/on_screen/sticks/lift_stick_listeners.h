#pragma once

#include "game/input/on_screen/sticks/value_on_screen_stick.h"

namespace game {

/// Sets the height of the front axle from how far a stick is pushed up or down.
class FrontJoystickListener : public Component {
public:
    Ref<ValueOnScreenStick> front;

protected:
    void Start() override;
};

/// The same, with three more sticks for the rear axle and each of its wheels.
class UIJoysticksBraviksSwitchesSuspension final : public FrontJoystickListener {
public:
    Ref<ValueOnScreenStick> back;
    Ref<ValueOnScreenStick> backLeft;
    Ref<ValueOnScreenStick> backRight;

private:
    void Start() override;
};

} // namespace game
