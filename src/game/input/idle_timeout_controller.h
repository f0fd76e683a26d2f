#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Calls back, once for each `Enable`, when the player has pressed nothing for a while. It counts real time.
class IdleTimeoutController final : public Component {
public:
    IdleTimeoutController& Init(float timer, Action onTimeout, bool enableNow);
    IdleTimeoutController& OnTimeout(Action onTimeout);
    IdleTimeoutController& SetNewTimer(float timer);
    IdleTimeoutController& Enable();
    IdleTimeoutController& Disable();
    void ResetIdleTimeout();

    bool DebugMode = false; ///< logs every step, to follow the timer while tuning it

private:
    void Awake() override;
    void Update() override;

    float idleTimeThreshold = 0; ///< seconds
    double nextIdleTime = 0;
    bool disabled = true;
    Action OnIdleTimeout;
};

} // namespace game
