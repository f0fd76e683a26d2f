#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "game/tuning/tuners/body_parts_tuner.h"
#include "game/tuning/tuners/rims_tuner.h"
#include "game/tuning/tuners/suspension_tuner.h"
#include "game/vehicle/controller/car_configs.h"

namespace engine {
struct MotorTone;
}

namespace game {

class AccessoryGroupTuner;
class DecalsTuner;
class DynamicAccessoriesTuner;
class EngineSoundBridge;
class LicensePlatesTuner;
class RimsPartTransform;

/// The way by which a build reaches a car's model and physics: it holds the car's special tuners, and applies what
/// has none of its own. `CarSettings::vehicleTuner` owns it.
class VehicleTuner {
public:
    /// Paints the body and shows its main variants.
    VehicleTuner(CarSettings& vehicle, const std::shared_ptr<VehicleData>& data);

    /// When a visit to the tuning shop begins: remembers the meshes whole, unless the builder did so before it cut
    /// them.
    void InitForTuning() {
        if (!vehicle->HasOriginalMeshes())
            vehicle->CacheOriginalMeshes();
    }
    /// Shows every variant as the build has it.
    void InitBodyParts();
    void InitSpinners();
    void RefreshNeonOnCar(const CarData& data);
    /// Merges the accessory groups into a few meshes, and gives the last one made of those on the body and of those
    /// on the bed; none for a part that had nothing to merge or no parent at all. The groups are gone afterwards, so
    /// the group tuner edits nothing more.
    std::pair<Ref<Node>, Ref<Node>> CombineCarAccessories();

    void SetEnginePreset(const EngineConfig& preset);
    /// Automatic or manual as the player's setting says, now and later.
    void SetGearboxPreset(const GearboxConfig& preset);
    void SetNitroPreset(const NitroConfig& preset);
    void SetEngineSound(const MotorTone& tone, float maxRpm);
    void SetWheelDrive(AxisPosition wheelDrive);
    /// Fit the engine, gearbox or nitro that the build names, from the presets; the engine keeps the build's exhaust.
    void FitEngine(const CarTuningData& build);
    void FitGearbox(const CarTuningData& build);
    void FitNitro(const CarTuningData& build);
    void ChangeMaxSteerAngle(int degrees);
    void ChangeAdaptiveCamber(int degrees);
    /// Kilograms on top of the model's own.
    void ChangeWeight(float offset);
    /// Metres ahead of the model's own.
    void ChangeCenterOfMass(float offset);

    // The builder hands over each of these once it has come to it.
    void Init(std::shared_ptr<LicensePlatesTuner> tuner) { licensePlateTuner = std::move(tuner); }
    void Init(std::shared_ptr<AccessoryGroupTuner> tuner) { accessoryGroupTuner = std::move(tuner); }

    const std::shared_ptr<VehicleMaterialSlots>& MaterialSlotsTuner() const { return materialSlotsTuner; }
    // Each of these is none until the builder has handed it over.
    const std::shared_ptr<LicensePlatesTuner>& LicensePlateTuner() const { return licensePlateTuner; }
    const std::shared_ptr<AccessoryGroupTuner>& AccessoryGroupsTuner() const { return accessoryGroupTuner; }
    /// The parts of the custom rim the car wears, which the rims factory fills; empty with built-in rims.
    std::vector<std::shared_ptr<RimsPartTransform>>& RimPartsTransforms() { return rimPartsTransforms; }

private:
    // Before the painter, which is made over it.
    const std::shared_ptr<VehicleMaterialSlots> materialSlotsTuner;

public:
    const std::shared_ptr<IVehiclePainter> painter;
    RimsTuner rims;
    BodyPartsTuner bodyPartsTuner;
    std::optional<SuspensionTuner> suspensionTuner;                   ///< once the car has its suspension
    std::shared_ptr<DynamicAccessoriesTuner> dynamicAccessoriesTuner; ///< once the builder has come to it
    std::shared_ptr<DecalsTuner> decalsTuner;
    Ref<EngineSoundBridge> engineSoundsComponent;

private:
    std::shared_ptr<LicensePlatesTuner> licensePlateTuner;
    std::shared_ptr<AccessoryGroupTuner> accessoryGroupTuner;
    std::vector<std::shared_ptr<RimsPartTransform>> rimPartsTransforms;
    Ref<CarSettings> vehicle;
    Vec3 defaultCenterOfMass;
    float defaultMass;
};

} // namespace game
