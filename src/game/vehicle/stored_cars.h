/*
 * Declares fixed, typed keys for the lists and the tuning copy, and functions for entries whose
 * key is made from an id at run time.
 */
#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "game/core/storage/setting.h"

/// The stored settings that hold cars, builds and rims.
namespace game::SettingsAssistant {

// Saved values are found by these strings, so renaming one loses sight of what was stored under
// it.
inline constexpr Setting<std::vector<SimpleMetaVehicleData>> SimpleGarageCarsList{"GARAGE_CARS_LIST"};
inline constexpr Setting<std::vector<CarData>> GarageCars{"GARAGE_CARS"};
inline constexpr Setting<CarData> TuningCopy{"TUNING_COPY_CAR"};
inline constexpr Setting<std::vector<RimData>> AllRims{"ALL_RIMS"};
inline constexpr Setting<std::vector<AccGrpData>> AllAccGroups{"ALL_ACCESSOR_GROUPS"};

std::optional<CarData> GetCarData(const VIN& vin);
void SetCarData(const VIN& vin, const CarData& car);

void SaveCarBuild(const std::string& carGarageId, const CarTuningData& build);
/// Null when none was saved.
std::shared_ptr<CarTuningData> LoadCarBuild(const std::string& carGarageId);

// Touches only AllRims: the rim's parts list has its own key and stays.
void RemoveRimByUID(const std::string& rimId);
std::vector<RimsPartData> GetRimsPartsList(const std::string& rimId);

} // namespace game::SettingsAssistant
