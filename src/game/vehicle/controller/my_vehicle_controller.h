#pragma once

#include "game/vehicle/controller/car_controller.h"
#include "game/vehicle/stats/driven_distance.h"

namespace game {

/// The controller of the game's cars. It stays idle until the builder hands it the wheels, counts the distance
/// driven, and leaves resets to the car's own strategy.
class MyVehicleController : public CarController {
public:
    /// Once, when the presets and the controls are in place.
    void InitWheels(std::vector<Ref<Wheel>> newWheels);
    void SetWheelsDrive(std::vector<Ref<Wheel>> newWheels);
    void AwakeGearboxAndEngine();
    void ResetVehicle() override;

    const std::shared_ptr<DrivenDistance> drivenDistance = std::make_shared<DrivenDistance>();

private:
    void Awake() override {}
    void FixedUpdate() override;
};

} // namespace game
