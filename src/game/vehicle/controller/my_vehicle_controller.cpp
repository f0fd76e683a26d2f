/*
 * Puts off the car's set-up until its wheels are known: `InitWheels` stores them and only then
 * runs the `Awake` of the base class, which sorts them into driven and steering wheels.
 */
#include "game/vehicle/controller/my_vehicle_controller.h"

#include "game/vehicle/car/car_settings.h"

namespace game {

void MyVehicleController::InitWheels(std::vector<Ref<Wheel>> newWheels) {
    wheels = std::move(newWheels);
    GetNode().SetActive(true);
    CarController::Awake();
}

void MyVehicleController::SetWheelsDrive(std::vector<Ref<Wheel>> newWheels) {
    wheels = std::move(newWheels);
    // The list must be rebuilt first, because `InitEngine` divides the torque by its length.
    RefreshDriveWheels();
    InitEngine();
}

void MyVehicleController::AwakeGearboxAndEngine() {
    AwakeTransmition();
    AwakeEngine();
}

void MyVehicleController::ResetVehicle() {
    GetNode().GetComponent<CarSettings>()->TeleportVehicle();
}

void MyVehicleController::FixedUpdate() {
    // The body is missing until `InitWheels` has run, and the base step reads it at once.
    if (!rb)
        return;
    CarController::FixedUpdate();
    drivenDistance->UpdateTotalDistance(currentSpeed);
}

} // namespace game
