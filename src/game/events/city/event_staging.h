#pragma once

#include "game/vehicle/car/vehicle_magnetic_position_holder.h"

namespace game {

class BaseVehicleInput;
class CameraBehaviour;
class CityEvent;
class FreerideContext;

/// What a contest on a stage puts up and takes down again: the place's decoration, its camera, and the player's car
/// held on its mark. Taking down is safe to repeat, and leaves free ride as it found it.
class EventStaging {
public:
    /// Stands the player's car on the place's mark and holds it there.
    void Begin(FreerideContext& freeride, CityEvent& place, bool showEnvironment);
    void End();

private:
    Ref<CityEvent> cityEvent;
    Ref<CameraBehaviour> camera;
    Ref<BaseVehicleInput> engine; ///< of the car whose engine was stopped
    bool engineWasOn = false;     ///< and is started again on the way out
    std::shared_ptr<VehicleMagneticPositionHolder> playerVehiclePositionHolder;
};

} // namespace game
