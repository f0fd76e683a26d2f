#pragma once

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

class CarSettings;

/// A car, and the record that its tuners edit.
struct SpawnedVehicle {
    Ref<CarSettings> car;
    std::shared_ptr<VehicleData> data;
};

/// Makes a playable car for each use. Whoever asks for one owns it.
///
/// Without a record or a model the task fails. Any other fault in a build is logged, and gives the car as far as it
/// was built. `ManagerLocator` holds the one factory.
class IVehicleFactory : public Object {
public:
    /// Any player's car, to be looked at.
    virtual Task<SpawnedVehicle> CreateVehicleForPreview(VIN vin) = 0;
    virtual Task<SpawnedVehicle> CreateVehicleForTuning(VIN vin) = 0;
    virtual Task<SpawnedVehicle> CreateVehicleForGarage(VIN vin, Vec3 spawnPosition) = 0;
    virtual Task<SpawnedVehicle> CreateVehicleForMultiplayer(VIN vin, Vec3 spawnPosition, bool isLocalPlayer) = 0;
    virtual Task<Ref<CarSettings>> CreateVehicleForSingleFreeride(std::shared_ptr<VehicleData> currentCarData,
                                                                  Vec3 spawnPosition) = 0;
    virtual Task<SpawnedVehicle> CreateVehicleForAutodealer(std::string carID, Vec3 spawnPosition) = 0;
    virtual Task<SpawnedVehicle> CreateVehicleOfBot(std::shared_ptr<VehicleData> botVehicleData) = 0;
    virtual Task<SpawnedVehicle> CreateBackgroundVehicleForAutodealer(std::string carID, Vec3 position,
                                                                      Quat rotation) = 0;

    /// At the end of the frame. A car that is gone already is ignored.
    virtual void Destroy(Ref<CarSettings> vehicle) = 0;
};

} // namespace game
