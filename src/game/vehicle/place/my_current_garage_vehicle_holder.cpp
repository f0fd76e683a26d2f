/*
 * Picks the player's car for the garage, builds it on the spot and keeps its record. Spawning and
 * destroying both take the locker's hold first, so they cannot interleave. A spawn clears the old
 * car and record, asks the server's list which car to show, and only then builds it.
 */
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

#include "engine/base/log.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/registries.h"

namespace game {

std::optional<VIN> MyCurrentGarageVehicleHolder::TryGetGarageSelectedVehicle() {
    if (!LocalSettingsManager::HasKey(SettingsAssistant::SelectedVehicleInGarage.key))
        return std::nullopt;
    return VIN(SettingsAssistant::SelectedVehicleInGarage.Get());
}

Task<VIN> MyCurrentGarageVehicleHolder::GetCurrentSelectedVehicleInGarage() {
    const UserVehicleListDTO list = co_await Services::Get<VehicleService>()->GetMyVehicleList();
    // Without a stored choice this is an empty VIN, which leads to the fallback below if the list
    // has an owner.
    const VIN stored = TryGetGarageSelectedVehicle().value_or(VIN());
    const auto owned = std::ranges::find(list.garageCars, stored, &SimpleMetaVehicleData::vin);

    // A list without a uid does not prove that the car is gone, so the stored choice stands,
    // though without a DataRef. A hidden car keeps its VIN too, but also gets no DataRef.
    if (owned != list.garageCars.end() || list.uid.IsEmpty()) {
        DataRef = owned == list.garageCars.end() || (*owned)->isHidden ? nullptr : *owned;
        co_return CurrentSelectedVehicle = stored;
    }
    // The fallback is not written to the settings, so the stored choice stays as it was and is
    // checked again next time.
    DataRef = list.VehiclesCount() > 0 ? list.Vehicles().back() : nullptr;
    co_return CurrentSelectedVehicle = DataRef ? DataRef->vin : VIN();
}

Task<> MyCurrentGarageVehicleHolder::SpawnSelectedVehicle() {
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    const auto hold = co_await locker->RequestVehicleSpawnInGarage();
    factory->Destroy(std::exchange(vehicle, nullptr));
    // Cleared before anything can fail, so an early return or an error does not leave the record
    // of the previous car.
    data = nullptr;
    try {
        const VIN vin = co_await GetCurrentSelectedVehicleInGarage();
        if (vin.IsEmpty())
            co_return;
        const SpawnedVehicle spawned = co_await factory->CreateVehicleForGarage(vin, {});
        vehicle = spawned.car;
        data = spawned.data;
        locker->ReplaceGarageVehicle(*vehicle);
        // Not awaited, so the spawn does not wait for the picture to be taken.
        CreateVehicleIcon();
    } catch (const OperationCanceled&) {
        // Neither of these failures reaches the caller, who has to look at vehicle to learn
        // whether a car stands there.
        LogWarning("Garage vehicle spawn was cancelled.");
    } catch (const Error& error) {
        LogError("Error spawning vehicle in garage: {}", error.what());
    }
}

Task<> MyCurrentGarageVehicleHolder::CreateVehicleIcon() {
    constexpr float secondsToSettle = 1;
    if (vehicle && data)
        co_await vehicle->vehicleIconsCreator.CreateGarageVehicleIcon(data->vin, secondsToSettle);
}

Task<> MyCurrentGarageVehicleHolder::DestroyVehicle() {
    const auto hold = co_await locker->RequestVehicleSpawnInGarage();
    ManagerLocator::Get<IVehicleFactory>()->Destroy(std::exchange(vehicle, nullptr));
}

namespace {

// Every game context holds the car of the garage, from the start of the run to its end.
const GameContextPart holder([](GameContext& context) {
    context.garageVehicleHolder = std::make_shared<MyCurrentGarageVehicleHolder>();
});

} // namespace

} // namespace game
