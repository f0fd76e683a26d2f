#pragma once

#include "game/api/vehicles/vehicle_service.h"
#include "game/core/storage/setting.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"
#include "game/vehicle/place/garage_place_spawn_locker.h"

namespace game {

namespace SettingsAssistant {
inline constexpr Setting<std::string> SelectedVehicleInGarage{"SelectedVehicleInGarage"};
}

/// Knows which of the player's cars stands in the garage, and owns it while it stands there.
class MyCurrentGarageVehicleHolder : public Object {
public:
    /// Takes effect at the next spawn.
    static void SelectVehicle(const VIN& vin) { SettingsAssistant::SelectedVehicleInGarage.Set(vin.ToString()); }
    /// The stored choice; none before the player has chosen one.
    static std::optional<VIN> TryGetGarageSelectedVehicle();

    /// The stored choice while the player still has that car, and otherwise the newest. Empty when there is none.
    Task<VIN> GetCurrentSelectedVehicleInGarage();
    /// A failure is logged, and leaves the place empty.
    Task<> SpawnSelectedVehicle();
    Task<> DestroyVehicle();
    /// Photographs the car on the place for the list of cars, once it has settled.
    Task<> CreateVehicleIcon();

    const std::shared_ptr<GaragePlaceSpawnLocker> locker = std::make_shared<GaragePlaceSpawnLocker>();
    Ref<CarSettings> vehicle;
    std::shared_ptr<VehicleData> data; ///< outlasts the car, for the city to build its own from
    VIN CurrentSelectedVehicle;
    std::shared_ptr<SimpleMetaVehicleData> DataRef; ///< its line in the list of cars; none while it is on the market
};

} // namespace game
