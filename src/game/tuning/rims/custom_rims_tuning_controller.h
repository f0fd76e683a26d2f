#pragma once

#include "game/tuning/rims/custom_rims_manager.h"

namespace game {

class CarSettings;
class RimsTuner;

/// Between the rims screen and the car: it fits a chosen rim, puts back the rim that the car had on entry, and
/// removes a rim from the player's list.
class CustomRimsTuningController {
public:
    /// Gives the manager the car's painter.
    CustomRimsTuningController(Ref<CarSettings> vehicle, std::shared_ptr<const CarTuningData> originalData,
                               std::shared_ptr<VehicleData> data, CustomRimsManager& manager);

    /// The record becomes the build's rim, and the one that the manager edits next.
    void SelectCustomRim(std::shared_ptr<RimData> rim);
    /// A copy of the rim on entry, so that editing it leaves the entry build alone.
    void RevertDefaultRim();
    void ApplyTuningToVehicle();
    static std::vector<std::shared_ptr<RimData>> GetAllCustomRims() { return CustomRimsManager::AllLocalSavedRims(); }
    void RemoveCurrentRims() { customRimsManager.RemoveCurrentCustomRim(); }

private:
    RimsTuner& Tuner() const;

    const std::shared_ptr<VehicleData> data;
    const std::shared_ptr<const CarTuningData> originalData;
    CustomRimsManager& customRimsManager;
    const Ref<CarSettings> vehicle;
};

} // namespace game
