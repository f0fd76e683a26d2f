#pragma once

#include "game/decals/dynamic/dynamic_accessories_tuner.h"

namespace game {

/// What the screen of a car's exhausts, sprays and superchargers edits. After every change the build lists one
/// record for each accessory on the car, in the same order, so one index picks both.
///
/// Accessories added here rest: they answer the engine only once the car is built again.
class DynamicAccessoriesContext {
public:
    explicit DynamicAccessoriesContext(std::shared_ptr<DynamicAccessoriesTuner> tuner);

    /// Writes the build anew from what is on the car, and picks the last accessory.
    void RefreshAccessoriesList();
    void SetSelectedIndex(int index) { selectedAccessoryIndex = index; }

    /// Picks the last one on the car, or none.
    void SetLastIndex() { selectedAccessoryIndex = static_cast<int>(currentAccessoriesTransformsOnCar.size()) - 1; }

    /// None when nothing is picked.
    Ref<BaseDynamicAccessory> CurrentAccessory() const;
    Ref<Node> GetSelectedAccessory() const;
    /// False, and none, when nothing is picked.
    bool TryGetSelectedAccessory(Ref<Node>& transform) const;
    /// The new one takes the pose of the one picked, if any.
    void TrySetTransformOnLastSelectedAccessory(BaseDynamicAccessory& spawned) const;
    std::shared_ptr<VehicleDynamicAccessoryData> GetSelectedAccessoryData() const;
    std::vector<std::shared_ptr<VehicleDynamicAccessoryData>>& GetCurrentAccessoryDataList() const;

    // Each of these takes the pose of the one picked before, and is picked in its turn. None for an unknown kind.
    Ref<BaseDynamicAccessory> CreateAccessory(const std::string& id);
    /// The copy is unpainted.
    Ref<BaseDynamicAccessory> CopySelected();
    void DeleteSelected();
    /// Spawns a record that is already in the build's list.
    Ref<BaseDynamicAccessory> CreateCopyAccessory(const VehicleDynamicAccessoryData& record);
    void ChangeMaterial(MaterialSlot slot);
    /// Every physics step while the screen is open, to show what each one does.
    void OnFixedUpdate() const;
    /// Writes the poses of what is on the car into the build.
    void SaveSpawnedAccessories();

    std::vector<Ref<BaseDynamicAccessory>> currentAccessoriesTransformsOnCar;
    int selectedAccessoryIndex = -1;

private:
    Ref<BaseDynamicAccessory> SetupAccessory(Ref<BaseDynamicAccessory> spawned);

    std::shared_ptr<DynamicAccessoriesTuner> tuner;
};

} // namespace game
