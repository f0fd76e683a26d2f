/*
 * Swaps a preview car in and out of the garage spot. Both building and destroying a preview first
 * wait for the locker's hold, so requests that overlap take turns, and ClearSpot runs only under
 * it.
 */
#include "game/vehicle/place/car_manager.h"

#include "game/core/registry/registries.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

std::shared_ptr<VehicleData> CarManager::CurrentCarData() const {
    const GameContext* context = gameCtx.Find();
    return context ? context->garageVehicleHolder->data : nullptr;
}

Task<> CarManager::Uninitialize() {
    // The preview goes first; only then does the player's own car come back to the spot.
    co_await DestroySpawnedPreviewVehicle();
    garagePlaceLocker->ShowGarageVehicle();
}

Task<SpawnedVehicle> CarManager::CreateVehicleForPreviewAsync(VIN vin) {
    // One hold covers both steps, or queued requests would all clear the spot before any of them had filled it.
    const auto hold = co_await garagePlaceLocker->RequestVehicleSpawnInGarage();
    ClearSpot();
    const SpawnedVehicle spawned = co_await ManagerLocator::Get<IVehicleFactory>()->CreateVehicleForPreview(vin);
    currentSpawnedPreviewVehicle = spawned.car;
    garagePlaceLocker->ShowPreviewVehicleInGarage(*spawned.car);
    co_return spawned;
}

Task<> CarManager::DestroySpawnedPreviewVehicle() {
    const auto hold = co_await garagePlaceLocker->RequestVehicleSpawnInGarage();
    ClearSpot();
}

void CarManager::ClearSpot() {
    // The reference is emptied before the car is destroyed, so a build that fails afterwards
    // leaves no stale car behind.
    ManagerLocator::Get<IVehicleFactory>()->Destroy(std::exchange(currentSpawnedPreviewVehicle, nullptr));
}

} // namespace game
