#pragma once

#include "engine/scene/node.h"
#include "game/core/records/build/car_tuning_data.h"

namespace game {

class CarSettings;

/// Puts rims on a car.
class RimsFactory {
public:
    /// The built-in ones that the settings name, unpainted.
    static void ChangeAllRims(CarSettings& vehicle, const WheelsSettingsData& wheels);
    /// A copy of the build's own rim on every wheel, in place of the custom rim it wore before.
    static void InstantiateCustomRimsOnVehicle(CarSettings& vehicle, std::shared_ptr<RimData> record);
    /// Takes down the parts of the custom rim the car wears, if any.
    static void CleanupVehicleCustomRimsTransforms(CarSettings& vehicle);
    /// A new rim with that number, or with the first if there is no such.
    static Node& CreateWheel(int rimsId);
};

} // namespace game
