/*
 * Turns the engine's revs and throttle into torque on the driven wheels, and picks the gear. In
 * each step torque is applied first, then the shift timer runs, and an automatic gearbox may shift
 * once the timer is out. A new gear therefore reaches the wheels in the next step at the earliest.
 * `allGearsRatio` starts with reverse, so gear g sits at index g + 1.
 */
#include "engine/async/time.h"
#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float overRevAllowance = 400; ///< engine rpm by which a wheel may run ahead before it is held back
constexpr float slipToHoldGear = 0.9f;  ///< of the tyre's best slip
constexpr float stallMargin = 10;       ///< rpm below idle at which first gear is let go
constexpr float walkingPace = 1;        ///< m/s

} // namespace

void CarController::AwakeTransmition() {
    // The negative ratio makes a positive throttle push backwards; neutral's zero passes on no
    // torque.
    allGearsRatio = {-gearbox.reversGearRatio * gearbox.mainRatio, 0};
    for (const float ratio : gearbox.gearsRatio)
        allGearsRatio.push_back(ratio * gearbox.mainRatio);
    SetCurrentGear(currentGear); // the new gearbox may have fewer
    RefreshDriveWheels();
}

void CarController::RefreshDriveWheels() {
    driveWheels.clear();
    for (const Ref<Wheel>& wheel : wheels) {
        // `ApplyDriveTorque` visits only the driven wheels, so one that is no longer driven has to
        // be cleared here or it would miss later updates.
        if (wheel->driveWheel)
            driveWheels.push_back(wheel);
        else
            wheel->SetMotorTorque(0, true);
    }
}

void CarController::SetCurrentGear(int gear) {
    // The top gear depends on `allGearsRatio`; until `AwakeTransmition` fills it, no forward gear
    // can be chosen.
    gear = Clamp(gear, reverseGear, TopGear());
    if (std::exchange(currentGear, gear) != gear)
        OnChangeGearAction.Raise(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || currentGear >= TopGear())
        return;
    // The gear number changes at once. The timer then holds the torque at zero for as long as the
    // shift takes.
    SetCurrentGear(currentGear + 1);
    changeGearTimer = gearbox.changeUpGearTime;
    TryBackfire();
}

void CarController::PrevGear() {
    if (InChangeGear() || currentGear == reverseGear)
        return;
    SetCurrentGear(currentGear - 1);
    changeGearTimer = gearbox.changeDownGearTime;
}

void CarController::UpdateTransmission() {
    if (isForcedNeutralGearbox) {
        SetCurrentGear(neutralGear);
        // Zero is sent on purpose, to replace the torque set in the step before.
        return ApplyDriveTorque(0);
    }
    ApplyDriveTorque(DriveTorque());
    if (InChangeGear())
        changeGearTimer -= Time::FixedDelta();
    if (!InChangeGear() && gearbox.automaticGearBox)
        ShiftAutomatically();
}

float CarController::DriveTorque() const {
    if (InChangeGear() || (!gearbox.hasRGear && currentGear == reverseGear))
        return 0;
    // The curve is laid out in thousands of rpm: 3500 rpm reads it at 3.5.
    const float fromRevs = engine.motorTorqueFromRpmCurve.Evaluate(engineRPM / 1000);
    const float turbo = 1 + currentTurbo * engine.turboAdditionalTorque;
    const float boost = inBoost ? 1 + nitro.boostAdditionalPower : 1;
    // Torque fades between half the limit and the limit: with a limit of 40 m/s, half is left at
    // 30. Zero or less means no limit.
    const float limiter =
        engine.speedLimit > 0 ? InverseLerp(engine.speedLimit, engine.speedLimit / 2, currentSpeed) : 1;
    return currentAcceleration * maxMotorTorque * Ratio(currentGear) * fromRevs * turbo * boost * tcsMultiplayer *
           limiter;
}

void CarController::ApplyDriveTorque(float torque) {
    for (const Ref<Wheel>& wheel : driveWheels) {
        // A wheel at 300 rpm with a ratio of 12 asks for 3600; against an engine at 2600 plus the
        // allowance that is 1.2, so it gets -0.2 of the torque and is held back.
        const float overRev = wheel->RPM() * Ratio(currentGear) / (engineRPM + overRevAllowance);
        wheel->SetMotorTorque(overRev >= 1 ? torque * (1 - overRev) : torque);
    }
}

void CarController::ShiftAutomatically() {
    bool slipping = false;
    bool grounded = false;
    float rpmSum = 0;
    for (const Ref<Wheel>& wheel : driveWheels) {
        // One spinning wheel is enough to block the upshift, since its revs say little about the
        // car's speed.
        slipping |= wheel->ForwardSlipNormalized() > slipToHoldGear;
        grounded |= wheel->IsGrounded();
        rpmSum += wheel->RPM();
    }

    const bool canShiftUp =
        !slipping && grounded && rpmSum >= 0 && currentGear >= neutralGear && currentGear < TopGear();
    if (canShiftUp && engineRPM > engine.rpmToNextGear)
        NextGear();
    else if (WantsLowerGear())
        PrevGear();

    // Neutral is left without a shift time, and the brake is tested first, so with both pedals
    // down reverse wins.
    if (currentGear == neutralGear) {
        if (currentBrake > 0)
            SetCurrentGear(reverseGear);
        else if (currentAcceleration > 0)
            SetCurrentGear(1);
    } else if (Approximately(currentAcceleration, 0)) {
        if ((currentGear == reverseGear && rpmSum >= 0) || currentSpeed < walkingPace)
            SetCurrentGear(neutralGear);
    }
}

bool CarController::WantsLowerGear() const {
    if (currentGear <= 1)
        return currentGear == 1 && engineRPM + stallMargin <= MinRPM();
    // At 3000 rpm, going from a ratio of 2 to 3 would give 4500. The shift down is made only if
    // that plus `rpmToPrevGearDiff` stays below the upshift point, or the gears would hunt.
    const float rpmInLowerGear = engineRPM / Ratio(currentGear) * Ratio(currentGear - 1);
    return rpmInLowerGear + engine.rpmToPrevGearDiff < engine.rpmToNextGear;
}

} // namespace game
