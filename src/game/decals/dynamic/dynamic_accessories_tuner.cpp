#include "game/decals/dynamic/dynamic_accessories_tuner.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/decals/dynamic/dynamic_accessories_db.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

#include <set>

namespace game {

Ref<BaseDynamicAccessory> DynamicAccessoriesFactory::CreateAccessory(const VehicleDynamicAccessoryData& record,
                                                                     Node& parent) {
    const DynamicAccessoryDataItem* kind = GetResourceAccessory(record.id);
    if (!kind)
        return {};
    auto& accessory = Instantiate<BaseDynamicAccessory>(kind->address, parent);
    accessory.Init(record);
    return accessory;
}

Ref<BaseDynamicAccessory> DynamicAccessoriesFactory::CreateAccessory(const VehicleDynamicAccessoryData& record,
                                                                     Node& parent, CarSettings& vehicle) {
    const Ref<BaseDynamicAccessory> accessory = CreateAccessory(record, parent);
    if (accessory)
        accessory->Init(vehicle.controller, vehicle.myVehicleController);
    return accessory;
}

const DynamicAccessoryDataItem* DynamicAccessoriesFactory::GetResourceAccessory(std::string id) {
    // A copy's id may still carry the mark of the copy that it was saved from.
    for (size_t mark; (mark = id.find("(Clone)")) != std::string::npos;)
        id.erase(mark, std::string_view("(Clone)").size());
    const DynamicAccessoryDataItem* kind = DB::Get<DynamicAccessoriesDB>().GetById(id);
    if (!kind)
        LogWarning("CANT FIND ADDRESS TO RESOURCE TYPE: {}", id);
    return kind;
}

DynamicAccessoriesTuner::DynamicAccessoriesTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> carBuild,
                                                 std::shared_ptr<IVehiclePainter> painter)
    : content(vehicle.GetNode().AddChild("DynamicAccessoriesContent")),
      build(std::move(carBuild)),
      painter(std::move(painter)),
      vehicle(vehicle) {
    std::set<std::string> ids;
    for (const auto& record : build->accessoryDynamicPoses)
        while (!ids.insert(record->uID).second)
            record->uID = NewGuid();
}

void DynamicAccessoriesTuner::SpawnAllAccessories() {
    for (const auto& record : build->accessoryDynamicPoses)
        SpawnAccessory(*record);
}

void DynamicAccessoriesTuner::SpawnAccessory(const VehicleDynamicAccessoryData& record) {
    if (const auto accessory = DynamicAccessoriesFactory::CreateAccessory(record, *content, *vehicle))
        painter->Repaint(*accessory);
}

std::vector<Ref<BaseDynamicAccessory>> DynamicAccessoriesTuner::GetAccessoriesTransforms() const {
    return content->GetComponentsInChildren<BaseDynamicAccessory>();
}

} // namespace game
