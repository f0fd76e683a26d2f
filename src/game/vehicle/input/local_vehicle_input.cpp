/*
 * Passes the player's controls from the input hub to the car at each fixed step, while switches,
 * gears and ESP arrive as events. Enabling subscribes and disabling unsubscribes, but driving also
 * waits for `Init`.
 */
#include "game/vehicle/input/local_vehicle_input.h"

#include "engine/async/time.h"
#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {
namespace {

constexpr float steerMultipler = 6; ///< the rate, a second, at which keys and sticks turn the wheel

} // namespace

void LocalVehicleInput::GearUp() {
    myVehicle->NextGear();
}

void LocalVehicleInput::GearDown() {
    myVehicle->PrevGear();
}

void LocalVehicleInput::OnEnable() {
    ListenToSwitches();
    MainInputManager& hub = *MainInputManager::ins;
    hub.OnEnableDisableEsp.Subscribe(Bind(this, &BaseVehicleInput::EnableDisableEsp));
    hub.OnGearUp.Subscribe(Bind(this, &LocalVehicleInput::GearUp));
    hub.OnGearDown.Subscribe(Bind(this, &LocalVehicleInput::GearDown));
}

void LocalVehicleInput::FixedUpdate() {
    if (!IsInitialized())
        return;
    const MainInputManager& hub = *MainInputManager::ins;
    // The result has to be stored, because the next step eases on from it.
    steer = ReadSteering(hub);
    controller->SetSteerInput(steer);
    controller->SetThrottleInput(hub.GetThrottleInput());
    // The controller takes only the strength of the pedal, so an input of -0.6 is sent as 0.6.
    controller->SetBrakeInput(std::abs(hub.GetBrakeReverseInput()));
    controller->SetHandbrakeInput(hub.GetHandbrakeInput());
    controller->SetBoost(hub.isActiveNitro);
}

float LocalVehicleInput::ReadSteering(const MainInputManager& hub) const {
    switch (hub.steerType) {
    case SteeringType::STEERING_WHEEL: return hub.GetScreenSteeringWheelInput();
    case SteeringType::ACCELEROMETER: return hub.GetAccelerometerSteerInput();
    // Covers a share of the remaining way at each step. With a step of 0.02 s that share is 0.12,
    // so from 0 towards 1 the wheel goes to 0.12 and then to 0.2256.
    default: return Lerp(steer, hub.GetSteerInput(), Time::FixedDelta() * steerMultipler);
    }
}

} // namespace game
