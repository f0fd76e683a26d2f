#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/decals/dynamic/dynamic_accessories.h"
#include "game/tuning/paint/vehicle_painter.h"

#include <set>

namespace game {

class CarSettings;

struct DynamicAccessoriesFactory {
    /// At rest and unpainted. An unknown kind is logged and gives none.
    static Ref<BaseDynamicAccessory> CreateAccessory(const VehicleDynamicAccessoryData& record, Node& parent);
    /// The same, answering the car's engine.
    static Ref<BaseDynamicAccessory> CreateAccessory(const VehicleDynamicAccessoryData& record, Node& parent,
                                                     CarSettings& vehicle);
    /// The address of its template; null, and logged, for an unknown id.
    static const std::string* GetResourceAccessory(std::string id);
};

/// Builds stored before ids were checked may repeat one.
struct DynamicAccessoriesMigrationHelper {
    /// Every record after the first of an id gets a new one, in place.
    static void MigrateAndResolveDuplicates(std::vector<std::shared_ptr<VehicleDynamicAccessoryData>>& records);
    static std::string GenerateNewUID(const std::set<std::string>& existing);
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
    /// Where they stand: at the car's origin, along its axes.
    static Node& CreateContent(Node& parent);

    Ref<Node> content;
    const std::shared_ptr<CarTuningData> build;
    const std::shared_ptr<IVehiclePainter> painter;

private:
    Ref<CarSettings> vehicle;
};

} // namespace game
