/*
 * Passes a held arrow or pedal to the hub as 1 or -1, and as 0 on release.
 */
#include "game/input/on_screen/buttons/axis_touch_input_button.h"

#include "game/input/hub/main_input_manager.h"

namespace game {

void AxisTouchInputButton::Apply(float axisValue) const {
    MainInputManager& hub = *MainInputManager::ins;
    // Any direction but Vertical steers, NONE included.
    if (dir != AxisDirection::Vertical)
        hub.SetTouchSteering(axisValue);
    else if (axisType == AxisType::POSITIVE)
        hub.SetTouchThrottle(axisValue);
    else
        hub.SetTouchBrakeReverse(axisValue);
}

} // namespace game
