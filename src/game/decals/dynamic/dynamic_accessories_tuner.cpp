/*
 * Turns the accessory records stored in a car's build into nodes on the car. The constructor first
 * makes the records' uIDs distinct; a spawn then finds a template address by the record's id,
 * instantiates it under one content node, connects it to the car's controllers and has the painter
 * repaint it. The id names the kind and may repeat, while the uID tells one record from another.
 */
#include "game/decals/dynamic/dynamic_accessories_tuner.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/core/registry/db.h"
#include "game/decals/dynamic/dynamic_accessories_db.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {

Ref<BaseDynamicAccessory> DynamicAccessoriesFactory::CreateAccessory(const VehicleDynamicAccessoryData& record,
                                                                     Node& parent) {
    const std::string* address = GetResourceAccessory(record.id);
    if (!address)
        return {};
    auto& accessory = Instantiate<BaseDynamicAccessory>(*address, parent);
    accessory.Init(record);
    return accessory;
}

Ref<BaseDynamicAccessory> DynamicAccessoriesFactory::CreateAccessory(const VehicleDynamicAccessoryData& record,
                                                                     Node& parent, CarSettings& vehicle) {
    // An id without a template comes back empty here and skips the second Init.
    const Ref<BaseDynamicAccessory> accessory = CreateAccessory(record, parent);
    if (accessory)
        accessory->Init(vehicle.controller, vehicle.myVehicleController);
    return accessory;
}

// Works on its own copy of the id, so the stored record keeps its marks. "exhaust(Clone)(Clone)"
// loses one mark per pass and is looked up as "exhaust".
const std::string* DynamicAccessoriesFactory::GetResourceAccessory(std::string id) {
    // A copy's id may still carry the mark of the copy that it was saved from.
    for (size_t mark; (mark = id.find("(Clone)")) != std::string::npos;)
        id.erase(mark, std::string_view("(Clone)").size());
    const std::string* address = DB::Get<DynamicAccessoriesDB>().GetAccessoryTemplateByID(id);
    if (!address)
        LogWarning("CANT FIND ADDRESS TO RESOURCE TYPE: {}", id);
    return address;
}

void DynamicAccessoriesMigrationHelper::MigrateAndResolveDuplicates(
    std::vector<std::shared_ptr<VehicleDynamicAccessoryData>>& records) {
    std::set<std::string> ids;
    for (const auto& record : records) {
        // For uIDs a, a, b only the second a is replaced. The new one is checked against the
        // records already passed; should a later record happen to hold it, that one is replaced in
        // its turn.
        if (ids.contains(record->uID))
            record->uID = GenerateNewUID(ids);
        ids.insert(record->uID);
    }
}

std::string DynamicAccessoriesMigrationHelper::GenerateNewUID(const std::set<std::string>& existing) {
    std::string id;
    do
        id = NewGuid();
    while (existing.contains(id));
    return id;
}

DynamicAccessoriesTuner::DynamicAccessoriesTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> carBuild,
                                                 std::shared_ptr<IVehiclePainter> painter)
    : content(CreateContent(vehicle.GetNode())),
      build(std::move(carBuild)),
      painter(std::move(painter)),
      vehicle(vehicle) {
    // Uses the member, as carBuild has been moved from by now.
    DynamicAccessoriesMigrationHelper::MigrateAndResolveDuplicates(build->accessoryDynamicPoses);
}

Node& DynamicAccessoriesTuner::CreateContent(Node& parent) {
    // Along the car's own axes, not the world's: the stored poses are the car's, however it stood when it was built.
    return parent.AddChild("DynamicAccessoriesContent");
}

void DynamicAccessoriesTuner::SpawnAllAccessories() {
    // Removes nothing first, so a second call would stand a second set beside the first.
    for (const auto& record : build->accessoryDynamicPoses)
        SpawnAccessory(*record);
}

void DynamicAccessoriesTuner::SpawnAccessory(const VehicleDynamicAccessoryData& record) {
    if (const auto accessory = DynamicAccessoriesFactory::CreateAccessory(record, *content, *vehicle))
        painter->Repaint(*accessory);
}

std::vector<Ref<BaseDynamicAccessory>> DynamicAccessoriesTuner::GetAccessoriesTransforms() const {
    // Gathered from the scene at each call, so it can be shorter than the build's list when a
    // record had no template.
    return content->GetComponentsInChildren<BaseDynamicAccessory>();
}

} // namespace game
