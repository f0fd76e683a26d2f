#pragma once

#include "game/garage/garage_place_spawn_locker.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

/// Shows any player's car on the garage spot for a while, in place of the player's own.
class CarManager : public Component {
public:
    static inline Ref<CarManager> ins;

    void SetSpawnLocker(std::shared_ptr<GaragePlaceSpawnLocker> locker) { garagePlaceLocker = std::move(locker); }

    /// Hides the player's own car until `Uninitialize`.
    void Init() const { garagePlaceLocker->HideGarageVehicle(); }
    Task<> Uninitialize();

    /// Replaces the previous preview. If the car cannot be built, the task fails and the spot is left empty.
    Task<SpawnedVehicle> CreateVehicleForPreviewAsync(VIN vin);
    Task<> DestroySpawnedPreviewVehicle();

    Ref<CarSettings> currentSpawnedPreviewVehicle;

private:
    void Awake() override { ins = *this; }
    void ClearSpot();

    std::shared_ptr<GaragePlaceSpawnLocker> garagePlaceLocker;
};

} // namespace game
