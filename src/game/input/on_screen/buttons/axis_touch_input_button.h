#pragma once

#include "game/input/on_screen/buttons/held_control.h"

namespace game {

enum class AxisType { NONE, POSITIVE, NEGATIVE };

enum class AxisDirection { NONE, Vertical, Horizontal };

/// One direction of an axis: a steering arrow, the throttle or the brake.
class AxisTouchInputButton final : public HeldControl {
public:
    void AxisDown() { Press(); }
    void AxisUp() { LetGo(Release::ByPlayer); }

    AxisType axisType = AxisType::NONE;
    AxisDirection dir = AxisDirection::NONE;

private:
    void OnPress() override { Apply(axisType == AxisType::POSITIVE ? 1 : -1); }
    void OnRelease(Release) override { Apply(0); }

    void Apply(float axisValue) const;
};

} // namespace game
