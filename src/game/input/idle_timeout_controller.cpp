/*
 * Runs a countdown that any button press starts afresh, and calls back once when it runs out. The
 * countdown is a deadline in unscaled time that Update compares with the clock, so slowing or
 * pausing the game's time does not delay it. It starts out disabled and needs Enable, directly or
 * through Init.
 */
#include "game/input/idle_timeout_controller.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace game {

void IdleTimeoutController::Awake() {
    Input::Get().onAnyButtonPress.Subscribe(Bind(this, [this] { ResetIdleTimeout(); }));
}

// With enableNow false the disabled flag stays as it was, so a timer that is already running goes
// on with the new length.
IdleTimeoutController& IdleTimeoutController::Init(float timer, Action onTimeout, bool enableNow) {
    SetNewTimer(timer).OnTimeout(std::move(onTimeout));
    return enableNow ? Enable() : *this;
}

IdleTimeoutController& IdleTimeoutController::OnTimeout(Action onTimeout) {
    OnIdleTimeout = onTimeout.Weak();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::SetNewTimer(float timer) {
    if (DebugMode)
        LogInfo("IdleTimeoutController: SetNewTimer {}", timer);
    idleTimeThreshold = timer;
    ResetIdleTimeout();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::Enable() {
    if (DebugMode)
        LogInfo("Enable IdleTimeoutController");
    disabled = false;
    ResetIdleTimeout();
    return *this;
}

IdleTimeoutController& IdleTimeoutController::Disable() {
    if (DebugMode)
        LogInfo("Disable IdleTimeoutController");
    disabled = true;
    return *this;
}

void IdleTimeoutController::ResetIdleTimeout() {
    // With a threshold of 30, a press at 100 sets the deadline to 130, and another at 110 moves it
    // to 140.
    nextIdleTime = Time::UnscaledNow() + idleTimeThreshold;
    if (DebugMode)
        LogInfo("ResetIdleTimeout {}", nextIdleTime);
}

void IdleTimeoutController::Update() {
    if (disabled || Time::UnscaledNow() < nextIdleTime)
        return;
    if (DebugMode) {
        LogInfo("IdleTimeoutCoroutine trigger");
        LogInfo("IdleTimeoutCoroutine {}", nextIdleTime);
    }
    // Disabled before the callback runs, so that a callback may call Enable to start the next
    // countdown without having it undone here.
    disabled = true;
    OnIdleTimeout();
}

} // namespace game
