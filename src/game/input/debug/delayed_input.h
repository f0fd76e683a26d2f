#pragma once

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "game/input/on_screen/buttons/held_control.h"

namespace game {

/// A button that logs how long it has been held, for trying long presses on a device.
class DelayedInput final : public HeldControl {
    void OnPress() override { StartRoutine(CountSeconds()); }
    void OnRelease(Release) override { StopRoutines(); }

    Task<> CountSeconds() {
        for (int second = 1; second <= 4; ++second) {
            co_await Delay(1);
            LogInfo("Pushing button {} sec", second);
        }
        LogInfo("DO SOMETHING 5");
    }
};

} // namespace game
