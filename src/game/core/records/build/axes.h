#pragma once

namespace game {

enum class AxisPosition { NONE, FRONT, BACK, ALL };

enum class WheelSide { NONE, RIGHT, LEFT, TWO };

} // namespace game
