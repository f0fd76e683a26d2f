#pragma once

#include "engine/scene/node.h"
#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

class BaseVehicleInput;
class CarSettings;
class VehicleSuspension;
class VehicleTuner;

/// Equips one car for the factory. Each step acts at once, and one that fails throws. The car waits under a holder
/// of its own until `Build` takes it out.
class VehicleBuilder {
public:
    VehicleBuilder(std::shared_ptr<VehicleData> data, Ref<CarSettings> vehicle);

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

    VehicleBuilder& SetSpawnPosition(Vec3 spawnPos);
    VehicleBuilder& SetSpawnPositionAndRotation(Vec3 position, Quat rotation);
    VehicleBuilder& SetCityResetStrategy();
    VehicleBuilder& SetGarageResetStrategy(Vec3 resetPosition);
    VehicleBuilder& SetDefaultResetStrategy();
    VehicleBuilder& SetInterpolationStrategy(bool isLocalPlayer);
    VehicleBuilder& SetIsLocalPlayerFlag(bool enabled);
    VehicleBuilder& InitVehicleStatistics();
    /// A build that has no creator yet gets the player.
    void SetTuningCreator();

    /// After a step failed: the holder goes at the end of the frame, with whatever still stands under it then.
    void AbortAndDestroyHolder();
    /// Takes the car out of its holder, as far as it was built, and lets the holder go.
    Ref<CarSettings> Build();

    const std::shared_ptr<VehicleData> data;
    const Ref<CarSettings> vehicle;

private:
    VehicleTuner& Hub() const;

    void SetSuspension(bool isSuspensionControllable);
    VehicleSuspension& CreateSuspension();
    BaseVehicleInput& AddRemoteControl();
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

    Ref<Node> holder;
};

} // namespace game
