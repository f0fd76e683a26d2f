#include "game/decals/dynamic/dynamic_accessories_context.h"

#include "game/decals/stored_pose.h"

namespace game {

DynamicAccessoriesContext::DynamicAccessoriesContext(std::shared_ptr<DynamicAccessoriesTuner> carTuner)
    : tuner(std::move(carTuner)) {
    RefreshAccessoriesList();
}

void DynamicAccessoriesContext::RefreshAccessoriesList() {
    currentAccessoriesTransformsOnCar = tuner->GetAccessoriesTransforms();
    SaveSpawnedAccessories();
    selectedAccessoryIndex = static_cast<int>(currentAccessoriesTransformsOnCar.size()) - 1;
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CurrentAccessory() const {
    if (selectedAccessoryIndex < 0 || selectedAccessoryIndex >= std::ssize(currentAccessoriesTransformsOnCar))
        return {};
    return currentAccessoriesTransformsOnCar[selectedAccessoryIndex];
}

std::shared_ptr<VehicleDynamicAccessoryData> DynamicAccessoriesContext::GetSelectedAccessoryData() const {
    const auto& records = GetCurrentAccessoryDataList();
    if (selectedAccessoryIndex < 0 || selectedAccessoryIndex >= std::ssize(records))
        return nullptr;
    return records[selectedAccessoryIndex];
}

std::vector<std::shared_ptr<VehicleDynamicAccessoryData>>&
DynamicAccessoriesContext::GetCurrentAccessoryDataList() const {
    return tuner->build->accessoryDynamicPoses;
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CreateAccessory(const std::string& id) {
    return SetupAccessory(DynamicAccessoriesFactory::CreateAccessory({.id = id}, *tuner->content));
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CopySelected() {
    const auto selected = GetSelectedAccessoryData();
    if (!selected)
        return {};
    return SetupAccessory(DynamicAccessoriesFactory::CreateAccessory(selected->Copy(), *tuner->content));
}

void DynamicAccessoriesContext::DeleteSelected() {
    if (const Ref<BaseDynamicAccessory> selected = CurrentAccessory())
        selected->GetNode().DestroyNow();
    RefreshAccessoriesList();
}

void DynamicAccessoriesContext::ChangeMaterial(MaterialSlot slot) {
    const Ref<BaseDynamicAccessory> selected = CurrentAccessory();
    if (!selected)
        return;
    GetSelectedAccessoryData()->matType = selected->materialType = slot;
    tuner->painter->Repaint(*selected);
}

void DynamicAccessoriesContext::OnFixedUpdate() const {
    for (const Ref<BaseDynamicAccessory>& accessory : currentAccessoriesTransformsOnCar)
        if (accessory)
            accessory->Preview();
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::SetupAccessory(Ref<BaseDynamicAccessory> spawned) {
    if (!spawned)
        return {};
    if (const Ref<BaseDynamicAccessory> selected = CurrentAccessory()) {
        Node& node = spawned->GetNode();
        const Node& from = selected->GetNode();
        node.SetLocalPosition(from.LocalPosition());
        node.SetLocalRotation(from.LocalRotation());
        node.SetLocalScale(from.LocalScale());
    }
    RefreshAccessoriesList();
    return spawned;
}

void DynamicAccessoriesContext::SaveSpawnedAccessories() {
    auto& records = GetCurrentAccessoryDataList();
    records.clear();
    for (const Ref<BaseDynamicAccessory>& accessory : currentAccessoriesTransformsOnCar) {
        auto& record = *records.emplace_back(std::make_shared<VehicleDynamicAccessoryData>(VehicleDynamicAccessoryData{
            .uID = accessory->GetNode().name, .id = accessory->id, .matType = accessory->materialType}));
        SavePose(accessory->GetNode(), record);
    }
}

} // namespace game
