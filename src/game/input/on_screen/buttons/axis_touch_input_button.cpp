#include "game/input/on_screen/buttons/axis_touch_input_button.h"

#include "game/input/hub/main_input_manager.h"

namespace game {

void AxisTouchInputButton::Apply(float axisValue) const {
    MainInputManager& hub = *MainInputManager::ins;
    if (dir != AxisDirection::Vertical)
        hub.touchSteering = axisValue;
    else if (axisType == AxisType::POSITIVE)
        hub.touchThrottle = axisValue;
    else
        hub.touchBrakeReverse = axisValue;
}

} // namespace game
