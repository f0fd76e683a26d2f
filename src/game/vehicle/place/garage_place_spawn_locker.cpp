/*
 * Hands out the garage spot to one holder at a time and shows or hides the cars on it.
 */
#include "game/vehicle/place/garage_place_spawn_locker.h"

namespace game {

Task<GaragePlaceSpawnLocker::Hold> GaragePlaceSpawnLocker::RequestVehicleSpawnInGarage() {
    co_await spawnLock.Acquire();
    // The pointer is null, yet a shared_ptr still runs its deleter when the last copy goes. The
    // captured reference keeps the locker alive until then.
    co_return Hold(nullptr, [locker = Share(this)](void*) { locker->spawnLock.Release(); });
}

void GaragePlaceSpawnLocker::ReplaceGarageVehicle(CarSettings& vehicle) {
    garageVehicle = vehicle;
    if (previewVehicle)
        previewVehicle->HideInGarage();
}

void GaragePlaceSpawnLocker::HideGarageVehicle() const {
    if (garageVehicle)
        garageVehicle->HideInGarage();
}

void GaragePlaceSpawnLocker::ShowGarageVehicle() {
    previewVehicle = nullptr;
    if (garageVehicle)
        garageVehicle->ShowInGarage();
}

} // namespace game
