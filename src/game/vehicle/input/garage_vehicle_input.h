#pragma once

#include "game/vehicle/input/base_vehicle_input.h"

namespace game {

/// For a car on show: the player has its lamps and its horn, and the handbrake stays on.
class GarageVehicleInput : public BaseVehicleInput {
public:
    float throttleInput = 0;
    float reverseInput = 0;

private:
    void OnEnable() override { ListenToSwitches(); }
    void OnDisable() override { StopListening(); }
    void FixedUpdate() override;
};

} // namespace game
