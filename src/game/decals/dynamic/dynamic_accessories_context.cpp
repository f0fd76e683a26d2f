/*
 * Edits the accessories on a car and keeps the build's records in step with them. The scene leads:
 * RefreshAccessoriesList asks the tuner what is on the car, rewrites the records from that and
 * picks the last entry. Creating, copying and deleting all end in that refresh, while
 * ChangeMaterial writes to the accessory and its record directly. One index serves both lists, so
 * they have to keep the same length and order.
 */
#include "game/decals/dynamic/dynamic_accessories_context.h"

#include "game/decals/stored_pose.h"

namespace game {

DynamicAccessoriesContext::DynamicAccessoriesContext(std::shared_ptr<DynamicAccessoriesTuner> carTuner)
    : tuner(std::move(carTuner)) {
    RefreshAccessoriesList();
}

void DynamicAccessoriesContext::RefreshAccessoriesList() {
    // The order matters, as the records and the index are both derived from this list. Three
    // accessories give index 2; an empty car gives -1, which counts as nothing picked.
    currentAccessoriesTransformsOnCar = tuner->GetAccessoriesTransforms();
    SaveSpawnedAccessories();
    SetLastIndex();
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CurrentAccessory() const {
    // SetSelectedIndex takes any number, so the range is checked at each use. An index left over
    // from a longer list yields none.
    if (selectedAccessoryIndex < 0 || selectedAccessoryIndex >= std::ssize(currentAccessoriesTransformsOnCar))
        return {};
    return currentAccessoriesTransformsOnCar[selectedAccessoryIndex];
}

Ref<Node> DynamicAccessoriesContext::GetSelectedAccessory() const {
    const Ref<BaseDynamicAccessory> selected = CurrentAccessory();
    return selected ? Ref<Node>(selected->GetNode()) : Ref<Node>();
}

bool DynamicAccessoriesContext::TryGetSelectedAccessory(Ref<Node>& transform) const {
    transform = GetSelectedAccessory();
    return static_cast<bool>(transform);
}

void DynamicAccessoriesContext::TrySetTransformOnLastSelectedAccessory(BaseDynamicAccessory& spawned) const {
    Ref<Node> selected;
    // With nothing picked, as for the first accessory on a car, the new one keeps the pose it was
    // spawned with.
    if (!TryGetSelectedAccessory(selected))
        return;
    Node& node = spawned.GetNode();
    node.SetLocalPosition(selected->LocalPosition());
    node.SetLocalRotation(selected->LocalRotation());
    node.SetLocalScale(selected->LocalScale());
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
    // The record passed here is temporary and holds only the id. The one in the build is written
    // by the refresh inside SetupAccessory.
    return SetupAccessory(DynamicAccessoriesFactory::CreateAccessory({.id = id}, *tuner->content));
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CopySelected() {
    // Holds a shared pointer of its own, so the source record stays valid while the list below
    // grows.
    const auto selected = GetSelectedAccessoryData();
    if (!selected)
        return {};
    const auto& copy =
        GetCurrentAccessoryDataList().emplace_back(std::make_shared<VehicleDynamicAccessoryData>(selected->Copy()));
    // The refresh inside this call clears the list and puts new records in it, so the reference
    // must not be used afterwards.
    return CreateCopyAccessory(*copy);
}

Ref<BaseDynamicAccessory> DynamicAccessoriesContext::CreateCopyAccessory(const VehicleDynamicAccessoryData& record) {
    return SetupAccessory(DynamicAccessoriesFactory::CreateAccessory(record, *tuner->content));
}

void DynamicAccessoriesContext::DeleteSelected() {
    // Destroyed at once, so that the refresh that follows does not find it on the car and write it
    // back into the build.
    if (const Ref<BaseDynamicAccessory> selected = CurrentAccessory())
        selected->GetNode().DestroyNow();
    RefreshAccessoriesList();
}

void DynamicAccessoriesContext::ChangeMaterial(MaterialSlot slot) {
    const Ref<BaseDynamicAccessory> selected = CurrentAccessory();
    if (!selected)
        return;
    // The slot goes to both sides. The next refresh rebuilds the record from the accessory's
    // materialType, so a change to the record alone would be lost.
    selected->SetMaterialType(slot);
    // Needs no null test as long as the lists match: an index that picks an accessory then picks
    // its record too.
    GetSelectedAccessoryData()->matType = slot;
    tuner->painter->Repaint(*selected);
}

void DynamicAccessoriesContext::OnFixedUpdate() const {
    for (const Ref<BaseDynamicAccessory>& accessory : currentAccessoriesTransformsOnCar)
        if (accessory)
            accessory->Preview();
}

// The pose has to be copied before the refresh: until then the selection is still the accessory
// picked earlier, and the refresh both moves it to the last one and saves the poses.
Ref<BaseDynamicAccessory> DynamicAccessoriesContext::SetupAccessory(Ref<BaseDynamicAccessory> spawned) {
    if (spawned)
        TrySetTransformOnLastSelectedAccessory(*spawned);
    // Also without one, so that a copy's record that found no template leaves the build again.
    RefreshAccessoriesList();
    return spawned;
}

void DynamicAccessoriesContext::SaveSpawnedAccessories() {
    auto& records = GetCurrentAccessoryDataList();
    // Nothing is carried over from the old records; name, id, material slot and pose are all read
    // from the accessories. Pointers to earlier records no longer lead to the build's data after
    // this.
    records.clear();
    for (const Ref<BaseDynamicAccessory>& accessory : currentAccessoriesTransformsOnCar) {
        auto& record = *records.emplace_back(std::make_shared<VehicleDynamicAccessoryData>(VehicleDynamicAccessoryData{
            .uID = accessory->GetNode().name, .id = accessory->id, .matType = accessory->materialType}));
        // The counterpart of ApplyPose in BaseDynamicAccessory::Init; without it the new record
        // would lack the accessory's pose.
        SavePose(accessory->GetNode(), record);
    }
}

} // namespace game
