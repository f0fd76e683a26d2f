#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/records/vehicle_data.h"

namespace game {

class CarSettings;
class VehicleTuner;

/// Equips one car for the factory. Each step acts at once, and one that fails throws.
class VehicleBuilder {
public:
    VehicleBuilder(std::shared_ptr<VehicleData> data, Ref<CarSettings> vehicle)
        : data(std::move(data)), vehicle(vehicle) {}

    // Every car gets these three, in this order.
    VehicleBuilder& SetupVehicleGenericsComposition(bool isLocalPlayer);
    VehicleBuilder& ApplyGenericTuningComposition();
    VehicleBuilder& ApplyIntegratedTuningComposition();
    /// What only an owner can have added.
    VehicleBuilder& ApplyUsersOnlyTuningComposition();

    VehicleBuilder& CombineAccessories(bool combine);
    VehicleBuilder& DeactivateAllLights();
    VehicleBuilder& AddVehicleVFX();
    VehicleBuilder& AddRealtimeReflection(bool isLocalPlayer);

    VehicleBuilder& EnableLocalInputControls();
    VehicleBuilder& EnableRemoteInputControls(bool isLocalPlayer);
    VehicleBuilder& AddBaseVehicleInputControls();
    VehicleBuilder& AddGarageVehicleInputControlls();
    VehicleBuilder& DisableInputs();
    VehicleBuilder& EnableBedControls(bool enabled);

    VehicleBuilder& SetSpawnPositionAndRotation(Vec3 position, Quat rotation = {});
    VehicleBuilder& SetCityResetStrategy();
    VehicleBuilder& SetGarageResetStrategy(Vec3 resetPosition);
    VehicleBuilder& SetDefaultResetStrategy();
    VehicleBuilder& SetInterpolationStrategy(bool isLocalPlayer);
    VehicleBuilder& InitVehicleStatistics();
    /// A build that has no creator yet gets the player.
    void SetTuningCreator();

    const std::shared_ptr<VehicleData> data;
    const Ref<CarSettings> vehicle;

private:
    VehicleTuner& Hub() const;

    void SetSuspension(bool isSuspensionControllable);
    void AddCarBodyPhysicsMaterialToCollision();
    void SetCalculatedVehicleBounds();
    void SetCameraCenterPivotByVehicleBounds();
    void ApplyAdditionalLight();
    void ApplyNeon();
    void ApplySpinners();
    void ApplySuspensionParamsAndWheelsBase();
    void ApplyPhysicParams();
    void ApplyGearboxAndEngineConfigs();
    void AddVehicleSFX();
    void SetupHornSound();
    void ApplyLicensePlates();
    void ApplyDynamicAccessories();
    void LoadAccessoryGroups();
    void LoadCutOperations();
    void LoadDecals();
    void ApplyPainter();
    void SetupBed();
    void SetupInterior();
};

} // namespace game
