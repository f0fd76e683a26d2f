/*
 * Models the engine on two clocks. The frame update cranks it through `DoStartEngine`, and the
 * fixed step runs `UpdateEngine`, which either waits for a pedal or turns pedals, traction control
 * and wheel speed into revs, load, turbo and nitro. The gearbox reads these results later in the
 * same step, so the throttle must have all its reductions by then. `starterClock` marks cranking
 * and `engineIsOn` a running engine; while neither holds, a pedal pressed past half starts it.
 */
#include "engine/async/time.h"
#include "engine/base/random.h"
#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float dt = Time::FixedDelta();
constexpr float MINIMUM_SPEED_TO_KEEP_ENGINE_ON = 0.01f; ///< km/h or mph
constexpr float pedalToStart = 0.5f;
constexpr float lightThrottle = 0.1f;
constexpr float throttleToSpool = 0.2f;
constexpr float freeRevLead = 1000; ///< rpm that an unloaded engine aims above where it is
constexpr float fullLoadLag = 300;  ///< rpm behind its target at which the engine pulls hardest
constexpr float boostCooldown = 2;  ///< seconds before the bottle begins to refill

} // namespace

void CarController::StartEngine(bool stopsWhenIdle) {
    // A second call while cranking would restart the clock and raise the start event again.
    if (starterClock)
        return;
    starterClock = 0;
    engineRPM = 0;
    OnStartEngineAction.Raise(startEngineDellay);
    OnSetEngineSoundActiveCallback(true);

    if (!stopsWhenIdle)
        return;
    idleSecondsLeft = delayInSecondsToAutodisableEngine;
    if (idleSecondsLeft <= 0)
        return StopEngine();
    // An older watch left running would count the same idle seconds down a second time.
    if (idleWatch)
        idleWatch->Stop();
    idleWatch = CallRepeatedly(1, 1, Bind(this, &CarController::CheckSpeedToStopEngine));
}

void CarController::StopEngine() {
    engineIsOn = false;
    engineRPM = 0;
    OnStopEngineAction.Raise();
}

void CarController::AwakeEngine() {
    // The preset's torque is for the whole car: 400 over two driven wheels gives 200 each. The
    // `max` avoids dividing by zero before any wheel is driven. Call this again whenever the
    // number of driven wheels changes.
    maxMotorTorque = engine.maxMotorTorque / static_cast<float>(std::max<size_t>(driveWheels.size(), 1));
    if (startEngineInAwake) {
        engineIsOn = true;
        engineRPM = MinRPM();
    }
}

float CarController::EngineHealth() const {
    return engineDamageableObject ? engineDamageableObject->HealthPercent() : 1;
}

void CarController::SetEngineRPM(float rpm) {
    engineRPM = rpm;
}

void CarController::DoStartEngine() {
    if (!starterClock)
        return;
    *starterClock += Time::Delta();
    // The revs climb with the square of the time: halfway through, an idle of 800 shows 200. With
    // a delay of zero this branch is skipped, and so is the division.
    if (*starterClock < startEngineDellay) {
        const float progress = *starterClock / startEngineDellay;
        engineRPM = MinRPM() * progress * progress;
        return;
    }
    starterClock.reset();
    engineRPM = MinRPM();
    // A worn engine catches only by luck; the next press of a pedal tries again.
    engineIsOn = !engineDamageableObject || Random::Shared().Value() <= EngineHealth();
}

void CarController::CheckSpeedToStopEngine() {
    // Movement refills the whole allowance, so only an unbroken standstill counts down, one second
    // for each call.
    if (std::abs(SpeedInHour()) > MINIMUM_SPEED_TO_KEEP_ENGINE_ON)
        idleSecondsLeft = delayInSecondsToAutodisableEngine;
    else if (--idleSecondsLeft <= 0) {
        idleWatch->Stop();
        StopEngine();
    }
}

void CarController::UpdateEngine() {
    if (!engineIsOn)
        return WaitForPedal();

    ReadPedals();
    UpdateTractionControl();
    // `ReadPedals` sets the throttle afresh each step, so the wear is applied once and does not
    // build up.
    currentAcceleration *= EngineHealth();
    UpdateCutOff();
    engineLoad = 0;
    if (!inCutOff)
        FollowWheels();
    // Tested after the revs have moved. Revs still at the limit during a cut-off set the timer
    // again, so `cutOffTime` runs from the last step spent there.
    if (engineRPM >= engine.cutOffRPM) {
        TryBackfire();
        inCutOff = true;
        cutOffTimer = engine.cutOffTime;
    }
    UpdateTurbo();
    BoostUpdate();
}

void CarController::WaitForPedal() {
    // While the starter turns, `DoStartEngine` owns the revs; clearing them here would undo its
    // climb.
    if (starterClock)
        return;
    engineRPM = currentAcceleration = currentTurbo = currentBrake = 0;
    inBoost = false;
    if (IsControlled() && std::max(carControl->Acceleration(), carControl->BrakeReverse()) > pedalToStart)
        StartEngine(true);
}

void CarController::ReadPedals() {
    currentAcceleration = IsControlled() ? carControl->Acceleration() : 0;
    currentBrake = IsControlled() ? carControl->BrakeReverse() : 0;
    // In automatic reverse the brake pedal drives the car backwards and the accelerator slows it.
    // Later code sees only the swapped values.
    if (gearbox.automaticGearBox && currentGear == reverseGear)
        std::swap(currentAcceleration, currentBrake);
}

void CarController::UpdateTractionControl() {
    tcsMultiplayer = 1;
    if (steer.tcs <= 0 || currentAcceleration <= lightThrottle)
        return;
    float slip = 0;
    for (const Ref<Wheel>& wheel : driveWheels)
        slip += wheel->ForwardSlipNormalized() / static_cast<float>(driveWheels.size());
    // At `tcs` 1 the full torque stays up to an average slip of 1, half is left at 1.25 and none
    // from 1.5 on.
    tcsMultiplayer = Clamp01(-2 * (0.5f * steer.tcs + slip - 2));
}

void CarController::UpdateCutOff() {
    if (!inCutOff)
        return;
    if (cutOffTimer > 0) {
        cutOffTimer -= dt;
        engineRPM = Lerp(engineRPM, engine.targetCutOffRPM, engine.rpmEngineToRPMWheelsFast * dt);
    } else {
        // Clearing the flag here lets `FollowWheels` take over again within this same step.
        engineRPM = engine.targetCutOffRPM;
        inCutOff = false;
    }
}

void CarController::FollowWheels() {
    float rpmSum = 0;
    float turning = 0;
    for (const Ref<Wheel>& wheel : driveWheels) {
        if (wheel->IsEnabled()) {
            rpmSum += wheel->RPM();
            ++turning;
        }
    }
    const float wheelRpm = turning > 0 ? rpmSum / turning : MinRPM();

    // Without load the throttle sets the aim: from 3000 rpm, full throttle aims at 4000 and half
    // throttle at 2000, so the revs fall.
    float targetRPM = (engineRPM + freeRevLead) * currentAcceleration;
    if (!gearbox.hasRGear && currentGear == reverseGear)
        targetRPM = 0;
    else if (wheelRpm * static_cast<float>(currentGear) > 0 || InHandBrake())
        targetRPM = std::abs(wheelRpm * Ratio(currentGear));
    this->targetRPM = Clamp(targetRPM, MinRPM(), MaxRPM());
    const float lag = this->targetRPM - engineRPM;

    const bool revsUp = std::abs(currentAcceleration) > lightThrottle && lag > 0;
    // A lag of 150 rpm at full throttle gives a load of 0.5. Revs above the target make it
    // negative, and a released throttle makes it zero.
    engineLoad = Clamp(lag / fullLoadLag, -1, 1) * currentAcceleration;
    // The clamp keeps a high rate from carrying the revs past their target in one step.
    engineRPM += lag * Clamp01((revsUp ? engine.rpmEngineToRPMWheelsFast : engine.rpmEngineToRPMWheelsSlow) * dt);
}

void CarController::UpdateTurbo() {
    if (!engine.enableTurbo) {
        currentTurbo = 0;
        return;
    }
    const float revs = Clamp01(engineRPM / engine.cutOffRPM);
    const float target = InChangeGear() || currentAcceleration < throttleToSpool ? 0 : revs;
    // Pressure builds faster at high revs, but falls at a rate that does not depend on them.
    const float rate = target > currentTurbo ? revs * engine.turboIncreaseSpeed : engine.turboDecreaseSpeed;
    currentTurbo = Lerp(currentTurbo, target, rate * dt);
}

void CarController::BoostUpdate() {
    inBoost = nitro.enableBoost && IsControlled() && carControl->Boost() && boostAmount > 0;
    if (inBoost) {
        boostAmount = std::max(boostAmount - dt, 0.0f);
        if (engineLoad != 0)
            rb->AddForce(GetNode().Forward() * nitro.kickForwardPower, ForceMode::Acceleration);
        // The wait is set when a burst begins but counts down only in steps without boost, so
        // refilling starts after the burst has ended.
        if (!std::exchange(isBoostCooldownActive, true))
            boostCooldownSeconds = boostCooldown;
    } else if (boostAmount < nitro.boostAmount) {
        if (isBoostCooldownActive)
            boostCooldownSeconds -= dt;
        if (boostCooldownSeconds <= 0) {
            isBoostCooldownActive = false;
            boostAmount = std::min(boostAmount + dt * nitro.boostRecoveryCoefficient, nitro.boostAmount);
        }
    }
}

void CarController::TryBackfire() {
    if (Random::Shared().Chance(engine.probabilityBackfire))
        BackFireAction.Raise();
}

} // namespace game
