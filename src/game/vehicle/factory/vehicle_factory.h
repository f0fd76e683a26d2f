#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"

namespace game {

struct CarModel;
class VehicleBuilder;

class VehicleFactory : public IVehicleFactory {
public:
    /// For the composition root: makes the factory, registers it with `ManagerLocator`, and sees to an
    /// `EffectsManager`.
    static std::shared_ptr<VehicleFactory> Install();

    Task<SpawnedVehicle> CreateVehicleForPreview(VIN vin) override;
    Task<SpawnedVehicle> CreateVehicleForTuning(VIN vin) override;
    Task<SpawnedVehicle> CreateVehicleForGarage(VIN vin, Vec3 spawnPosition) override;
    Task<SpawnedVehicle> CreateVehicleForMultiplayer(VIN vin, Vec3 spawnPosition, bool isLocalPlayer) override;
    Task<Ref<CarSettings>> CreateVehicleForSingleFreeride(std::shared_ptr<VehicleData> currentCarData,
                                                          Vec3 spawnPosition) override;
    Task<SpawnedVehicle> CreateVehicleForAutodealer(std::string carID, Vec3 spawnPosition) override;
    Task<SpawnedVehicle> CreateVehicleOfBot(std::shared_ptr<VehicleData> botVehicleData) override;
    Task<SpawnedVehicle> CreateBackgroundVehicleForAutodealer(std::string carID, Vec3 position, Quat rotation) override;
    void Destroy(Ref<CarSettings> vehicle) override;

    /// A new record of a model as the dealer sells it. An error for an unknown model.
    static std::shared_ptr<VehicleData> LoadShopCarDataAsset(std::string_view carID);
    /// The model's page of the dealer's catalogue, with its stock build. An error for an unknown model.
    static std::shared_ptr<const CarModel> LoadShopCarDataScriptableAsset(std::string_view carID);

private:
    /// What one use asks for, beyond what every car gets.
    struct Use {
        Vec3 position;
        Quat rotation;
        bool isControllable = false;
        bool isLocalPlayer = false;
        std::function<void(VehicleBuilder&)> finish;
    };

    static Task<SpawnedVehicle> Create(std::shared_ptr<VehicleData> data, Use use);
    /// Loads the model's shape and stands it there, named after the model.
    static Task<Ref<Node>> LoadCarBundle(std::string carID, Vec3 spawnPosition, Quat spawnRotation);
    static CarSettings& InstantiateCar(Node& instance);
    static void InitializeVehicleTuner(std::shared_ptr<VehicleData> vehicleData, CarSettings& initialVehicle);
    static VehicleBuilder ProvideVehicleBuilder(std::shared_ptr<VehicleData> carData, CarSettings& initialVehicle);
};

} // namespace game
