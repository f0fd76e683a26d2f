#pragma once

#include "game/core/records/build/axes.h"
#include "game/input/hub/input_kinds.h"
#include "game/input/on_screen/buttons/held_control.h"

namespace game {

/// Lifts, drops or hops some of the wheels.
class UIInputButtonSuspensionHandler final : public HeldControl {
public:
    SuspensionHandlerButton type = SuspensionHandlerButton::NONE;
    WheelSide side = WheelSide::NONE;
    bool isNegative = false; ///< drops instead of lifting
    bool isHop = false;
    bool canHoldButton = true; ///< acts in every frame while held; otherwise once, on release

private:
    void WhileHeld() override;
    void OnRelease(Release how) override;

    void Act() const;
};

} // namespace game
