/*
 * Runs the car's fixed step in a set order: the base class measures motion, then the engine reads
 * the pedals and moves the revs, the gearbox turns them into wheel torque, and brakes and steering
 * follow. Status events come last, so listeners see the finished step. `Awake` expects `wheels` to
 * be filled, since the driven and steering lists are both picked from it.
 */
#include "game/vehicle/controller/car_controller.h"

#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float burnoutSpeed = 5; ///< m/s below which both pedals together spin the driven wheels

} // namespace

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engineRPM = MinRPM();
    SetCurrentGear(neutralGear);
}

void CarController::Awake() {
    VehicleController::Awake();
    if (!carControl)
        carControl = GetNode().GetComponent<ICarControl>().Lock();
    // Fills `driveWheels`, whose count `InitEngine` needs to share out the torque, so it must come
    // first.
    AwakeTransmition();
    InitEngine();

    steeringWheels = wheels;
    std::erase_if(steeringWheels, [](const Ref<Wheel>& wheel) { return !wheel->IsSteeringWheel(); });
    for (const Ref<Wheel>& wheel : steeringWheels)
        wheelMaxSteerAngle = std::max(wheelMaxSteerAngle, std::abs(wheel->steerPercent));
    if (steerWheel)
        steerWheelStartXAngle = steerWheel->LocalEulerAngles().x;
}

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    UpdateEngine();
    UpdateTransmission();
    UpdateBrakes();
    UpdateSteering();
    RaiseStatusEvents();

    if (steerWheel && steer.maxSteerAngle != 0) {
        // The share of full lock, scaled to the cabin wheel: 15 of 30 degrees with a
        // `steerWheelMaxAngle` of 400 turns it by 200.
        const float turn = currentSteerAngle / steer.maxSteerAngle * steerWheelMaxAngle;
        steerWheel->SetLocalRotation(AngleAxis(steerWheelStartXAngle, axis::right) * AngleAxis(turn, axis::back));
    }
}

void CarController::UpdateBrakes() {
    const bool burnout = currentAcceleration > 0 && currentBrake > 0 && currentSpeed < burnoutSpeed;
    const bool antiLock = !burnout && steer.abs > 0 && currentBrake > 0;
    // A stronger aid steps in at less slip: at `abs` 1 the brake lets go above 1.6, at 0.5 above
    // 2.2.
    const float lockingSlip = 2.8f - 1.2f * steer.abs;

    absIsActive = false;
    for (const Ref<Wheel>& wheel : wheels) {
        if (InHandBrake()) {
            wheel->SetHandBrake(true);
            continue;
        }
        const bool locking = antiLock && wheel->ForwardSlipNormalized() > lockingSlip;
        absIsActive |= locking;
        // In a burnout the driven wheels go unbraked and can spin, while the others hold the car.
        wheel->SetBrakeTorque(locking || (burnout && wheel->driveWheel) ? 0 : currentBrake);
    }
}

void CarController::RaiseStatusEvents() {
    // The exchange stores the new state as it compares, so the event is raised on a flip and not
    // on every step.
    if (const bool braking = currentBrake > 0; std::exchange(lastIsBraking, braking) != braking)
        OnBrakingStatusChanged.Raise(braking);
    if (const bool reversing = currentGear == reverseGear; std::exchange(lastIsRearDrive, reversing) != reversing)
        OnRearDriveStatusChanged.Raise(reversing);
}

} // namespace game
