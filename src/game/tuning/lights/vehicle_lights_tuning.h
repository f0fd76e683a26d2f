#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/vehicle/lights/vehicle_lights.h"

namespace game {

/// Edits the lamps that a player has mounted, and keeps the build in step with the car.
class VehicleLightsTuning : public Object {
public:
    VehicleLightsTuning(VehicleLights& vehicleLights, std::shared_ptr<CarTuningData> build);

    /// Reads the lamps from the car, saves them, and selects the last.
    void RefreshAdittionalFlaresList();
    void SaveSpawnedLights();
    void SetLastIndex() { selectedLightIndex = static_cast<int>(lamps.size()) - 1; }
    void SetSelectedIndex(int index) { selectedLightIndex = index; }
    const std::vector<std::shared_ptr<VehicleLightData>>& GetCurrentLightDataList() const { return build->lightPoses; }

    /// An error while nothing is selected.
    Node& GetSelectedLight() const;
    // These give none while nothing is selected.
    Ref<Node> TryGetSelectedLight() const;
    Ref<VehicleAdditionalLight> GetSelectedLightComponent() const;
    std::shared_ptr<VehicleLightData> GetSelectedLightData() const;
    void SetLightTypeToSelected(VehicleLightType type);

    // A new lamp takes the pose of the selected one, and then the selection.
    Ref<VehicleAdditionalLight> CreateLight(std::string id) { return CreateCopyLight({std::move(id)}); }
    Ref<VehicleAdditionalLight> CopySelected();
    /// Puts `light` where the selected one is, and reads the lamps again.
    void SetupAdditionalLight(VehicleAdditionalLight& light);
    Task<> DeleteSelected();

    int selectedLightIndex = -1;

private:
    Ref<VehicleAdditionalLight> CreateCopyLight(const VehicleLightData& record);

    Ref<VehicleLights> vehicleLights;
    std::shared_ptr<CarTuningData> build;
    std::vector<Ref<VehicleAdditionalLight>> lamps;
};

} // namespace game
