#pragma once

#include "game/decals/dynamic/dynamic_accessories.h"
#include "game/tuning/paint/vehicle_painter.h"
#include "game/vehicle/records/car_tuning_data.h"

namespace game {

class CarSettings;

struct DynamicAccessoryDataItem;

struct DynamicAccessoriesFactory {
    /// At rest and unpainted. An unknown kind is logged and gives none.
    static Ref<BaseDynamicAccessory> CreateAccessory(const VehicleDynamicAccessoryData& record, Node& parent);
    /// The same, answering the car's engine.
    static Ref<BaseDynamicAccessory> CreateAccessory(const VehicleDynamicAccessoryData& record, Node& parent,
                                                     CarSettings& vehicle);
    /// Null, and logged, for an unknown id.
    static const DynamicAccessoryDataItem* GetResourceAccessory(std::string id);
};

/// Puts a build's exhausts, sprays and superchargers on its car.
class DynamicAccessoriesTuner {
public:
    /// Gives a new id to each record that repeats an earlier one's.
    DynamicAccessoriesTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> build,
                            std::shared_ptr<IVehiclePainter> painter);

    void SpawnAllAccessories();
    void SpawnAccessory(const VehicleDynamicAccessoryData& record);
    /// Those that are shown, in the order of the scene.
    std::vector<Ref<BaseDynamicAccessory>> GetAccessoriesTransforms() const;

    Ref<Node> content;
    const std::shared_ptr<CarTuningData> build;
    const std::shared_ptr<IVehiclePainter> painter;

private:
    Ref<CarSettings> vehicle;
};

} // namespace game
