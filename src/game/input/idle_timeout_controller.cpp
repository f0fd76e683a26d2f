#include "game/input/idle_timeout_controller.h"

#include "engine/async/time.h"
#include "engine/input/input.h"

namespace game {

void IdleTimeoutController::Awake() {
    Input::Get().onAnyButtonPress.Subscribe(Bind(this, [this] { ResetIdleTimeout(); }));
}

IdleTimeoutController& IdleTimeoutController::Init(float timer, Action onTimeout, bool enableNow) {
    SetNewTimer(timer).OnTimeout(std::move(onTimeout));
    return enableNow ? Enable() : *this;
}

IdleTimeoutController& IdleTimeoutController::OnTimeout(Action onTimeout) {
    onIdleTimeout = onTimeout.Weak();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::SetNewTimer(float timer) {
    idleTimeThreshold = timer;
    ResetIdleTimeout();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::Enable() {
    disabled = false;
    ResetIdleTimeout();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::Disable() {
    disabled = true;
    return *this;
}

void IdleTimeoutController::ResetIdleTimeout() {
    nextIdleTime = Time::UnscaledNow() + idleTimeThreshold;
}

void IdleTimeoutController::Update() {
    if (disabled || Time::UnscaledNow() < nextIdleTime)
        return;
    disabled = true;
    onIdleTimeout();
}

} // namespace game
