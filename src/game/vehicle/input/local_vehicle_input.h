#pragma once

#include "game/vehicle/input/base_vehicle_input.h"

namespace game {

/// Lets the player drive the car, for as long as it is enabled.
class LocalVehicleInput : public BaseVehicleInput {
public:
    void GearUp();
    void GearDown();

    float steer = 0; ///< as sent to the car

protected:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }

private:
    void FixedUpdate() override;

    float ReadSteering(const MainInputManager& hub) const;
};

} // namespace game
