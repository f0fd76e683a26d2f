#pragma once

#include "game/decals/dynamic/dynamic_accessories.h"
#include "game/tuning/paint/vehicle_painter.h"
#include "game/vehicle/records/car_tuning_data.h"

namespace game {

class CarSettings;

struct DynamicAccessoriesFactory {
    /// At rest and unpainted. An unknown kind is logged and gives none.
    static Ref<BaseDynamicAccessory> CreateAccessory(const VehicleDynamicAccessoryData& record, Node& parent);
};

/// Puts a build's exhausts, sprays and superchargers on its car.
class DynamicAccessoriesTuner {
public:
    /// Gives a new id to each record that repeats an earlier one's.
    DynamicAccessoriesTuner(CarSettings& vehicle, std::shared_ptr<CarTuningData> build,
                            std::shared_ptr<IVehiclePainter> painter);

    void SpawnAllAccessories();
    void SpawnAccessory(const VehicleDynamicAccessoryData& record);
    std::vector<Ref<BaseDynamicAccessory>> GetAccessoriesTransforms() const;

    Ref<Node> content;

private:
    Ref<CarSettings> vehicle;
    std::shared_ptr<CarTuningData> build;
    std::shared_ptr<IVehiclePainter> painter;
};

} // namespace game
