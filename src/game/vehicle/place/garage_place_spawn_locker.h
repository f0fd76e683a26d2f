#pragma once

#include "engine/async/semaphore.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// The one spot of the garage where a car stands. Whoever puts a car there or takes it away holds this first.
class GaragePlaceSpawnLocker : public Object {
public:
    /// The lock is held for as long as this lives. Its holder must not ask again.
    using Hold = std::shared_ptr<void>;

    Task<Hold> RequestVehicleSpawnInGarage();

    /// Hides a preview that is standing there.
    void ReplaceGarageVehicle(CarSettings& vehicle);
    void ShowPreviewVehicleInGarage(CarSettings& vehicle) { previewVehicle = vehicle; }
    void HideGarageVehicle() const;
    void ShowGarageVehicle();

private:
    Semaphore spawnLock;
    Ref<CarSettings> garageVehicle;
    Ref<CarSettings> previewVehicle;
};

} // namespace game
