/*
 * Sends a displayed car its controls at each fixed step, once `Init` has supplied a controller: no
 * steering, throttle and brake from the two public fields, the handbrake on and boost from the
 * hub.
 */
#include "game/vehicle/input/garage_vehicle_input.h"

#include "game/input/hub/main_input_manager.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {

void GarageVehicleInput::FixedUpdate() {
    if (!IsInitialized())
        return;
    controller->SetSteerInput(0);
    controller->SetThrottleInput(throttleInput);
    controller->SetBrakeInput(reverseInput);
    controller->SetEnabledHandbrake(true);
    controller->SetBoost(MainInputManager::ins->isActiveNitro);
}

} // namespace game
