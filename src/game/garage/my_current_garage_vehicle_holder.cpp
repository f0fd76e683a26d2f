/*
 * Settles which car belongs on the garage place, and puts it there or takes it away. Spawning and
 * destroying both wait for a hold from the same locker and keep it until they end. The car on the
 * place, its record and its line in the list are held in members, which the garage context and its
 * screens read.
 */
#include "game/garage/my_current_garage_vehicle_holder.h"

#include "engine/base/log.h"
#include "game/core/registry/registries.h"

namespace game {

Task<VIN> MyCurrentGarageVehicleHolder::GetCurrentSelectedVehicleInGarage() {
    const UserVehicleListDTO list = co_await Services::Get<VehicleService>()->GetMyVehicleList();
    const VIN stored(SettingsAssistant::SelectedVehicleInGarage.Get());
    const auto owned = std::ranges::find(list.garageCars, stored, &SimpleMetaVehicleData::vin);

    // The saved choice stands when the player owns the car, or when the list has no uid to judge
    // it by. A hidden car is still returned for spawning, but leaves dataRef null. Otherwise the
    // last listed car replaces the choice, and no cars at all give an empty VIN.
    if (owned != list.garageCars.end() || list.uid.IsEmpty()) {
        dataRef = owned == list.garageCars.end() || (*owned)->isHidden ? nullptr : *owned;
        co_return currentSelectedVehicle = stored;
    }
    dataRef = list.VehiclesCount() > 0 ? list.Vehicles().back() : nullptr;
    co_return currentSelectedVehicle = dataRef ? dataRef->vin : VIN();
}

Task<> MyCurrentGarageVehicleHolder::SpawnSelectedVehicle() {
    constexpr float secondsToSettle = 1;
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    const auto hold = co_await locker->RequestVehicleSpawnInGarage();
    // Both members are cleared before the new car is looked up, so an empty VIN or a failed
    // creation leaves the place empty rather than showing the old car.
    factory->Destroy(std::exchange(vehicle, nullptr));
    data = nullptr;
    try {
        const VIN vin = co_await GetCurrentSelectedVehicleInGarage();
        if (vin.IsEmpty())
            co_return;
        const SpawnedVehicle spawned = co_await factory->CreateVehicleForGarage(vin, {});
        vehicle = spawned.car;
        data = spawned.data;
        locker->ReplaceGarageVehicle(*vehicle);
        vehicle->vehicleIconsCreator.CreateGarageVehicleIcon(vin, secondsToSettle);
    } catch (const Error& error) {
        // The error goes no further, so a caller's wait ends normally and only vehicle tells it
        // whether a car came.
        LogError("Error spawning vehicle in garage: {}", error.what());
    }
}

Task<> MyCurrentGarageVehicleHolder::DestroyVehicle() {
    const auto hold = co_await locker->RequestVehicleSpawnInGarage();
    ManagerLocator::Get<IVehicleFactory>()->Destroy(std::exchange(vehicle, nullptr));
}

} // namespace game
