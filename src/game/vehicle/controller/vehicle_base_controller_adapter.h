/*
 * Lets callers drive a car through one interface. Driving inputs are written into the shared
 * `input` object, which the controller reads on its own fixed step, so a setter takes effect there
 * and not at the call. Gear, speed limit, aids and resets go straight to the controller. `Init`
 * has to come first, because most calls go through `controller`.
 */
#pragma once

#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {

/// Offers a `CarController` as an `IVehicleController`, and holds the controls that it reads.
class VehicleBaseControllerAdapter final : public Component, public IVehicleController {
public:
    void Init(CarController& carController, bool isControllable) {
        controller = carController;
        controller->SetCarControl(input);
        // One flag goes to both places: the input object and the controller's mark as the player's
        // vehicle.
        controller->SetPlayerVehicle(input->isControllable = isControllable);
    }
    /// The point that the body turns about.
    void InitCOM(Ref<Node> com) { controller->com = com; }

    float Speed() const override { return controller->CurrentSpeed(); }

    float SteerInput() const override { return input->horizontal; }
    void SetSteerInput(float value) override { input->horizontal = value; }
    float ThrottleInput() const override { return input->acceleration; }
    void SetThrottleInput(float value) override { input->acceleration = Clamp01(value); }
    float BrakeInput() const override { return input->brakeReverse; }
    void SetBrakeInput(float value) override { input->brakeReverse = value; }
    bool IsEnabledHandbrake() const override { return input->handBrake; }
    void SetEnabledHandbrake(bool on) override { input->handBrake = on; }
    void SetAutoHandbrake(bool on) override { input->isAutoHandBrake = on; }
    bool Boost() const override { return input->boost; }
    void SetBoost(bool on) override { input->boost = on; }

    bool ESP() const override { return controller->Steer().abs > 0 && controller->Steer().tcs > 0; }
    // Switches both aids fully on or off, so finer strengths set through `Steer` are lost.
    void SetESP(bool on) override { controller->Steer().abs = controller->Steer().tcs = on ? 1 : 0; }
    int CurrentGear() const override { return controller->CurrentGear(); }
    // The number is clamped to the gears that exist, and an automatic gearbox may shift away from
    // it on a later step.
    void SetCurrentGear(int gear) override { controller->SetCurrentGear(gear); }
    // In m/s, as the gearbox compares it with `currentSpeed`; zero or less lifts the limit.
    void SetMaxSpeedForward(float speed) override { controller->engine.speedLimit = speed; }

    bool IsControllable() const override { return input->isControllable && controller->IsPlayerVehicle(); }
    Ref<Rigidbody> GetRigidbody() const override { return controller->RB(); }
    Ref<VehicleSuspension> Suspension() const override { return suspension; }
    void SetSuspension(Ref<VehicleSuspension> value) override { suspension = value; }
    void ResetVehicle() override { controller->ResetVehicle(); }

private:
    Ref<CarController> controller;
    Ref<VehicleSuspension> suspension;
    const std::shared_ptr<VehicleInputAdapter> input = std::make_shared<VehicleInputAdapter>();
};

} // namespace game
