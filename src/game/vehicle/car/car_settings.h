#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/vehicle/car/camera_target.h"
#include "game/vehicle/car/vehicle_icons_creator.h"
#include "game/vehicle/stats/vehicle_stats.h"

namespace game {

class BaseVehicleInput;
class BedDanceController;
class IVehicleController;
class IVehicleTeleportStrategy;
class MyVehicleController;
class VehicleLights;
class VehicleNeonTuner;
class VehicleSuspension;
class VehicleTuner;

/// The root component of every car, and the way to all of its parts. The car's template fills in what belongs to
/// the model; the factory and the builder fill in the rest.
class CarSettings : public Component, public ICameraTarget {
public:
    using Renderer = Ref<MeshRenderer>;
    using Renderers = std::vector<Renderer>;

    Ref<Node> CameraTarget() const override { return cameraTarget; }

    /// Puts it there, at rest.
    void TeleportAt(Vec3 position, Quat rotation = {});
    /// Resets it by its strategy, if it has one.
    void TeleportVehicle();

    bool IsHiddenInGarage() const { return !GetNode().IsActive(); }
    void ShowInGarage() { GetNode().SetActive(true); }
    void HideInGarage() { GetNode().SetActive(false); }

    void ForcedActivateNeutralGearbox();
    void ForcedDeactivateNeutralGearbox();
    // For revving it on the spot
    void TestEngineThrottleOn();
    void SetRpmToTestEngine(float rpm);
    void StopEngine();
    void EnableEngineSounds();
    void DisableEngineSounds();

    bool HasBed() const { return static_cast<bool>(bedController); }
    bool HasBedDancing();
    Ref<BedDanceController> GetBedDanceController() const { return bedController; }
    void SetBedController(Ref<BedDanceController> bedDanceController) { bedController = bedDanceController; }
    /// Raises and lowers the bed once; says whether there is one that dances.
    bool DemonstrateBed();
    bool HasNeon() const;
    void SetRemotePlayer(bool isRemote);

    /// Remembers the meshes that can be cut as they are now, for `ApplyOriginalMeshes` to put back.
    void CacheOriginalMeshes();
    bool HasOriginalMeshes() const { return !savedOriginalMeshes.empty(); }
    void ApplyOriginalMeshes();
    /// Merges the accessory groups, on the body and on the bed, into a few meshes that take their place for good:
    /// the car is then drawn in fewer draws, and its groups can no longer be edited.
    void BackingAndRemovingMeshes();
    /// Merges the parts of custom rims.
    void CombineRims();

    bool IsLocalPlayer() const { return isLocalPlayer; }
    const std::shared_ptr<IVehicleTeleportStrategy>& TeleportStrategy() const { return teleportStrategy; }
    /// A contest lends the car a strategy of its own while it runs, and gives the old one back.
    void SetTeleportStrategy(std::shared_ptr<IVehicleTeleportStrategy> strategy) {
        teleportStrategy = std::move(strategy);
    }
    /// The mesh that the accessory groups were last merged into; none before or without.
    Ref<Node> CombinedAccessories() const { return combinedAccessories; }
    /// The same for the groups on the bed, and riding on it.
    Ref<Node> CombinedAttachedAccessories() const { return combinedAttachedAccessories; }

    // Steps of the assembly
    void InitDebugVehicleBaseController(IVehicleController& vbc);
    void CreateVehicleTuner(std::shared_ptr<VehicleTuner> tuner) { vehicleTuner = std::move(tuner); }
    void InitSuspension(MyVehicleController& vehicleController, VehicleSuspension& vehicleSuspension,
                        bool isControllable);
    void InitVehicleStatistics(const VIN& vin);
    void ApplyPhysicsMaterial(const std::shared_ptr<const PhysicsMaterial>& carBodyMaterial);
    void SetRadiusWheels();
    void RemoveReflections();
    void GetCom();
    void ChangeReductorCenterSize();

    VehicleIconsCreator vehicleIconsCreator;

    // From the model
    Ref<Rigidbody> carRigidbody;
    std::vector<Ref<Collider>> vehicleCollission;
    Ref<VehicleLights> light;
    Ref<VehicleNeonTuner> neonTuner;

    Renderer body, body2, body3, body1AdditionalPart, body2AdditionalPart, bedBody;
    Renderer glass, additionalGlass, bedGlass;
    Renderers body1All, body2All, body3All, glassAll, chromeAll, aluminumAll, plasticAll, texturedDetailsAll;
    /// Variants, of which a build shows at most one of each.
    Renderers archAll, archAllBed, roofAll, windows, grills, moldings, specialTuning, visors, coolers;
    bool isEmptyRoofDisabled = false;
    bool isEmptyGrillDisabled = false;
    bool isEmptyMoldingDisabled = false;

    Ref<Node> com;
    Ref<Node> interior;
    Ref<Node> camHoodView;
    Ref<Node> decalsContent;
    Ref<Node> attacheddecalsContent; ///< rides on the bed
    Ref<Node> accessoriesContent;
    Ref<Node> attachedAccessoriesContent; ///< rides on the bed
    float raduis = 0.25f;                 ///< the rim size of `SetRadiusWheels`

    // From the assembly
    Ref<MyVehicleController> myVehicleController;
    Ref<IVehicleController> controller;
    Ref<VehicleSuspension> suspension;
    Ref<BaseVehicleInput> input; ///< only of a car that a player drives
    std::shared_ptr<VehicleTuner> vehicleTuner;
    std::optional<VehicleStats> statistics;
    Ref<Node> cameraTarget;
    Ref<Node> accessoryGroupContent; ///< holds the accessory groups that do not ride on the bed
    Bounds vehicleBound;             ///< of the body, in the world, where it stood when it was built
    bool isRemotePlayer = false;

private:
    friend class VehicleBuilder;

    struct SavedMesh {
        Renderer renderer;
        std::shared_ptr<Mesh> mesh;
        std::vector<MeshRenderer::Level> coarser;
    };

    void Awake() override;

    void SetupBedSuspensionMesh();
    void SwapUVForBodyParts();
    static SavedMesh GetMeshFromMeshRenderer(const Renderer& renderer);
    static std::vector<SavedMesh> GetMeshesFromMeshRenderList(const Renderers& meshList);
    static void SetOriginaleMesh(const SavedMesh& saved);

    Ref<BedDanceController> bedController; ///< none on a car whose bed does not dance
    std::shared_ptr<IVehicleTeleportStrategy> teleportStrategy;
    Ref<Node> combinedAccessories;
    Ref<Node> combinedAttachedAccessories;
    bool isLocalPlayer = false;
    std::vector<SavedMesh> savedOriginalMeshes;
};

/// How `ChangeReductorCenterSize` reshapes a car.
struct CarModificator {
    float centerFramesSize = 8.2f; ///< the height scale of the middle frames of a dancing bed's reductor
};

/// Those of the renderers that exist, in order.
CarSettings::Renderers Present(std::initializer_list<CarSettings::Renderers> groups);

} // namespace game
