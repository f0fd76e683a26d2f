#include "game/decals/dynamic/dynamic_accessories_tuner.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

#include <set>

namespace game {

Ref<BaseDynamicAccessory> DynamicAccessoriesFactory::CreateAccessory(const VehicleDynamicAccessoryData& record,
                                                                     Node& parent) {
    const std::string id = record.id.substr(0, record.id.find("(Clone)"));
    const Ref<Node> node = Instantiate(BaseDynamicAccessory::addressPrefix + id, parent);
    if (!node) {
        LogWarning("CANT FIND ADDRESS TO RESOURCE TYPE: {}", id);
        return {};
    }
    const auto accessory = node->GetComponent<BaseDynamicAccessory>();
    accessory->Init(record);
    return accessory;
}

DynamicAccessoriesTuner::DynamicAccessoriesTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> carBuild,
                                                 std::shared_ptr<IVehiclePainter> painter)
    : content(vehicle.GetNode().AddChild("DynamicAccessoriesContent")),
      vehicle(vehicle),
      build(std::move(carBuild)),
      painter(std::move(painter)) {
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
    if (const auto accessory = DynamicAccessoriesFactory::CreateAccessory(record, *content)) {
        accessory->Init(vehicle->controller, *vehicle->myVehicleController);
        painter->Repaint(*accessory);
    }
}

std::vector<Ref<BaseDynamicAccessory>> DynamicAccessoriesTuner::GetAccessoriesTransforms() const {
    return content->GetComponentsInChildren<BaseDynamicAccessory>();
}

} // namespace game
