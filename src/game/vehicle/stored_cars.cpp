/*
 * Keeps cars, tuning builds and rim data in the local settings under text keys. A car's key is its
 * VIN alone, while builds and rim parts put a prefix before the id, which keeps them apart from
 * other entries.
 */
#include "game/vehicle/stored_cars.h"

namespace game::SettingsAssistant {
namespace {

const std::string buildPrefix = "CAR_TUNING_BUILD_";

} // namespace

std::optional<CarData> GetCarData(const VIN& vin) {
    return LocalSettingsManager::Get<std::optional<CarData>>(vin.ToString());
}

void SetCarData(const VIN& vin, const CarData& car) {
    LocalSettingsManager::Set(vin.ToString(), car);
}

void SaveCarBuild(const std::string& carGarageId, const CarTuningData& build) {
    LocalSettingsManager::Set(buildPrefix + carGarageId, build);
}

std::shared_ptr<CarTuningData> LoadCarBuild(const std::string& carGarageId) {
    return LocalSettingsManager::Get<std::shared_ptr<CarTuningData>>(buildPrefix + carGarageId);
}

void RemoveRimByUID(const std::string& rimId) {
    // Edits a copy, so nothing changes until it is set again. An unknown id writes the same list
    // back.
    std::vector<RimData> rims = AllRims.Get();
    std::erase_if(rims, [&](const RimData& rim) { return rim.GID == rimId; });
    AllRims.Set(rims);
}

std::vector<RimsPartData> GetRimsPartsList(const std::string& rimId) {
    return LocalSettingsManager::Get<std::vector<RimsPartData>>("RIMS_PARTS_LIST_" + rimId);
}

} // namespace game::SettingsAssistant
