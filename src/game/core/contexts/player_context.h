#pragma once

#include "game/core/profiles/profiles.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

class CarSettings;

/// The player within one visit to the city.
class PlayerContext final : public BaseDataContext {
public:
    PlayerContext(std::shared_ptr<MySocialProfile> profile, std::shared_ptr<VehicleData> vehicleData)
        : profile(std::move(profile)), vehicleData(std::move(vehicleData)) {}

    std::shared_ptr<MySocialProfile> profile;
    std::shared_ptr<VehicleData> vehicleData;
    Ref<CarSettings> vehicle; ///< none until the car has been spawned
};

} // namespace game
