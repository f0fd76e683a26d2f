/*
 * Equips a bare car through chained steps that act on one CarSettings and one shared VehicleData
 * record. Most steps read the build from data->tuning and hand its values to the tuners reached
 * through Hub(). The order matters: SetupVehicleGenericsComposition creates the suspension tuner
 * that the generic tuning and each repaint dereference, and later steps work on parts that earlier
 * ones spawned. Nothing is rolled back when a step throws, so the car keeps what was done before.
 * Until Build detaches it, the car hangs under a temporary holder node.
 */
#include "game/vehicle/factory/vehicle_builder.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/core/profiles/profiles.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/decals/dynamic/dynamic_accessories_tuner.h"
#include "game/decals/placed/decals_tuner.h"
#include "game/tuning/plates/license_plates_tuner.h"
#include "game/tuning/tuners/cut_mesh_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/bed/bed_dance_controller.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/effects/vehicle_vfx.h"
#include "game/vehicle/factory/car_resources.h"
#include "game/vehicle/input/garage_vehicle_input.h"
#include "game/vehicle/input/local_multiplayer_input.h"
#include "game/vehicle/input/local_vehicle_input.h"
#include "game/vehicle/lights/lights_factory.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"
#include "game/vehicle/reset/vehicle_teleport_strategy.h"
#include "game/vehicle/sound/car_sfx.h"
#include "game/vehicle/sound/engine_sound_bridge.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

namespace game {
namespace {

// In the car's local space. With an unscaled, upright car whose origin is at height 0.5, the probe
// stands at 0.5 + 1.2 = 1.7.
constexpr Vec3 reflectionProbePosition{0, 1.2f, 0};

// Adds the input component and connects it to both of the car's controllers, which must be set by
// then. It does not touch vehicle->input; a caller that wants the component there stores the
// returned reference itself.
template <class Bridge>
Bridge& AddInput(CarSettings& vehicle) {
    Bridge& bridge = vehicle.GetNode().AddComponent<Bridge>();
    bridge.Init(*vehicle.controller, *vehicle.myVehicleController);
    return bridge;
}

} // namespace

// The data parameter is empty once it has been moved into the member of the same name, so the body
// must not read it. The holder is a scene node that this class has no destructor for: it stays
// until Build or AbortAndDestroyHolder is called.
VehicleBuilder::VehicleBuilder(std::shared_ptr<VehicleData> data, Ref<CarSettings> vehicle)
    : data(std::move(data)), vehicle(vehicle), holder(Node::Create("CarSpawner")) {
    vehicle->GetNode().SetParent(holder);
}

// The bounds must be calculated before the camera pivot, which is placed at their centre.
// SetSuspension must run here, ahead of the tuning steps, because it creates the suspension tuner
// they use.
VehicleBuilder& VehicleBuilder::SetupVehicleGenericsComposition(bool isLocalPlayer) {
    AddCarBodyPhysicsMaterialToCollision();
    SetSuspension(isLocalPlayer);
    SetCalculatedVehicleBounds();
    SetCameraCenterPivotByVehicleBounds();
    return SetIsLocalPlayerFlag(isLocalPlayer);
}

// Needs SetupVehicleGenericsComposition first, since the suspension settings and the painter go
// through the suspension tuner. Painting comes last, after the rims, spinners and dynamic
// accessories have been set up.
VehicleBuilder& VehicleBuilder::ApplyGenericTuningComposition() {
    ApplyAdditionalLight();
    ApplyNeon();
    ApplyLicensePlates();
    Hub().rims.ApplyRimsAndTiresOrCustomRims();
    ApplySpinners();
    ApplySuspensionParamsAndWheelsBase();
    ApplyPhysicParams();
    ApplyGearboxAndEngineConfigs();
    ApplyDynamicAccessories();
    ApplyPainter();
    return *this;
}

// Sets up the parts that belong to the model itself. SetupBed gives the car its bed controller
// here, ahead of the accessory groups and EnableBedControls, which ask the car about its bed.
VehicleBuilder& VehicleBuilder::ApplyIntegratedTuningComposition() {
    BodyPartsTuner& bodyParts = Hub().bodyPartsTuner;
    bodyParts.InitSpecialTuning();
    bodyParts.InitVisor();
    bodyParts.InitCooler();
    SetupBed();
    SetupInterior();
    return *this;
}

// Paints a second time, because the accessory groups, cuts and decals were not there yet when
// ApplyGenericTuningComposition painted the car.
VehicleBuilder& VehicleBuilder::ApplyUsersOnlyTuningComposition() {
    LoadAccessoryGroups();
    LoadCutOperations();
    LoadDecals();
    ApplyPainter();
    return *this;
}

// The uses that ask for this do so after ApplyUsersOnlyTuningComposition, so the accessory groups
// are spawned and the cuts made before meshes are merged. Passing false leaves the car as it is.
VehicleBuilder& VehicleBuilder::CombineAccessories(bool combine) {
    if (!combine)
        return *this;
    vehicle->BackingAndRemovingMeshes();
    vehicle->CombineRims();
    return *this;
}

// Must follow ApplyGenericTuningComposition, which hands the additional lamps to the same light
// component.
VehicleBuilder& VehicleBuilder::DeactivateAllLights() {
    vehicle->light->DeactivateAll();
    return *this;
}

VehicleBuilder& VehicleBuilder::AddVehicleVFX() {
    const WheelsSettingsData& wheels = data->tuning->wheelsSettingsData;
    // Init takes the back width before the front one. Both are plain numbers, so swapping them
    // would still compile.
    Instantiate<VehicleVFX>("VFX/VehicleVFX", vehicle->GetNode()).Init(wheels.rimsWidthBack, wheels.rimsWidthFront);
    return *this;
}

// Only the local player's car carries a probe; for another car this does nothing. Position and
// scale are set in the car's space, so the probe follows it.
VehicleBuilder& VehicleBuilder::AddRealtimeReflection(bool isLocalPlayer) {
    if (!isLocalPlayer)
        return *this;
    const Ref<Node> probe = RealtimeReflectionsProvider().GetRealtimeReflection(vehicle->GetNode());
    probe->SetLocalPosition(reflectionProbePosition);
    probe->SetLocalScale(Vec3(1));
    return *this;
}

VehicleBuilder& VehicleBuilder::EnableLocalInputControls() {
    vehicle->input = AddInput<LocalVehicleInput>(*vehicle);
    return *this;
}

// In multiplayer the local player's car is driven by LocalMultiplayerInput and another player's by
// RemoteVehicleInput. Either way the component becomes vehicle->input.
VehicleBuilder& VehicleBuilder::EnableRemoteInputControls(bool isLocalPlayer) {
    if (isLocalPlayer) {
        vehicle->input = AddInput<LocalMultiplayerInput>(*vehicle);
        return *this;
    }
    vehicle->input = AddRemoteControl();
    return *this;
}

BaseVehicleInput& VehicleBuilder::AddRemoteControl() {
    return AddInput<RemoteVehicleInput>(*vehicle);
}

// Unlike the Enable steps, this one and the garage variant below leave vehicle->input as it was.
VehicleBuilder& VehicleBuilder::AddBaseVehicleInputControls() {
    AddInput<BaseVehicleInput>(*vehicle);
    return *this;
}

VehicleBuilder& VehicleBuilder::AddGarageVehicleInputControlls() {
    AddInput<GarageVehicleInput>(*vehicle);
    return *this;
}

VehicleBuilder& VehicleBuilder::DisableInputs() {
    if (const Ref<LocalVehicleInput> input = vehicle->GetNode().GetComponent<LocalVehicleInput>())
        input->SetEnabled(false);
    return *this;
}

VehicleBuilder& VehicleBuilder::EnableBedControls(bool enabled) {
    // The controller is only asked for when the car has a bed, so the call can be chained for a
    // car without one.
    if (vehicle->HasBed())
        vehicle->GetBedDanceController()->SetEnabled(enabled);
    return *this;
}

VehicleBuilder& VehicleBuilder::SetSpawnPosition(Vec3 spawnPos) {
    vehicle->TeleportAt(spawnPos);
    return *this;
}

VehicleBuilder& VehicleBuilder::SetSpawnPositionAndRotation(Vec3 position, Quat rotation) {
    vehicle->TeleportAt(position, rotation);
    return *this;
}

VehicleBuilder& VehicleBuilder::SetCityResetStrategy() {
    vehicle->SetTeleportStrategy(std::make_shared<CityVehicleTeleportByWaypoints>());
    return *this;
}

// CreateVehicleForGarage passes the same point here and to SetSpawnPosition; keep the two equal if
// either changes.
VehicleBuilder& VehicleBuilder::SetGarageResetStrategy(Vec3 resetPosition) {
    vehicle->SetTeleportStrategy(std::make_shared<GarageVehicleTeleport>(resetPosition));
    return *this;
}

VehicleBuilder& VehicleBuilder::SetDefaultResetStrategy() {
    vehicle->SetTeleportStrategy(std::make_shared<DefaultVehicleTeleport>());
    return *this;
}

// Turns interpolation on for cars that are not the local player's. For the local car the flag is
// left alone, not cleared.
VehicleBuilder& VehicleBuilder::SetInterpolationStrategy(bool isLocalPlayer) {
    if (!isLocalPlayer)
        vehicle->carRigidbody->interpolate = true;
    return *this;
}

VehicleBuilder& VehicleBuilder::SetIsLocalPlayerFlag(bool enabled) {
    vehicle->isLocalPlayer = enabled;
    return *this;
}

VehicleBuilder& VehicleBuilder::InitVehicleStatistics() {
    vehicle->InitVehicleStatistics(data->vin);
    return *this;
}

// Writes into the shared record, so the caller sees the creator in the data it gets back. A
// creator that is already there is kept. Returning void makes this the last call of a chain.
void VehicleBuilder::SetTuningCreator() {
    if (!data->tuning->HasCreator())
        data->tuning->creator = CurrentPlayerProvider::uid.ToString();
}

void VehicleBuilder::AbortAndDestroyHolder() {
    if (holder)
        holder->Destroy();
}

// The car is detached first; otherwise it would go together with the holder. This also works after
// AbortAndDestroyHolder within the same frame, because the holder is destroyed only when the frame
// ends.
Ref<CarSettings> VehicleBuilder::Build() {
    if (vehicle)
        vehicle->GetNode().SetParent({});
    AbortAndDestroyHolder();
    return vehicle;
}

VehicleTuner& VehicleBuilder::Hub() const {
    return *vehicle->vehicleTuner;
}

// Expects MyVehicleController on the car's own node, where the factory adds it before the builder
// starts. The tuner is emplaced into the hub here, and the controller then receives the wheels of
// the new suspension.
void VehicleBuilder::SetSuspension(bool isSuspensionControllable) {
    VehicleSuspension& suspension = CreateSuspension();
    MyVehicleController& controller = *vehicle->GetNode().GetComponent<MyVehicleController>();
    vehicle->InitSuspension(controller, suspension, isSuspensionControllable);
    Hub().suspensionTuner.emplace(suspension, data->tuning, Hub().painter);
    controller.InitWheels(suspension.wheels);
}

VehicleSuspension& VehicleBuilder::CreateSuspension() {
    return Instantiate<VehicleSuspension>(VehicleSuspension::address, vehicle->GetNode());
}

void VehicleBuilder::AddCarBodyPhysicsMaterialToCollision() {
    const std::shared_ptr<const PhysicsMaterial> carBody = PhysicMaterialsProvider().GetCarBody();
    // A missing material is not fatal: a warning is logged and the build goes on without applying
    // one.
    if (!carBody)
        return LogWarning("<color=red>Can't load resource PhysicMaterials/CarBody</color>");
    vehicle->ApplyPhysicsMaterial(carBody);
}

// A snapshot in world space, taken where the car stands during the build. Moving the car later
// does not update this box.
void VehicleBuilder::SetCalculatedVehicleBounds() {
    vehicle->vehicleBound = VehicleCalculateBoundsStrategy::Calculate(*vehicle);
}

// The centre is a world position, hence SetPosition and not SetLocalPosition. As a child of the
// car, the pivot moves along with it, unlike the stored box.
void VehicleBuilder::SetCameraCenterPivotByVehicleBounds() {
    vehicle->cameraTarget = vehicle->GetNode().AddChild("CameraTargetOnBounds");
    vehicle->cameraTarget->SetPosition(vehicle->vehicleBound.Center());
}

// Records for which no lamp can be made are skipped, so list positions need not match lightPoses:
// three records with the second failing give two lamps, the third record's at index 1. The list is
// handed over even when empty.
void VehicleBuilder::ApplyAdditionalLight() {
    std::vector<Ref<VehicleAdditionalLight>> lamps;
    for (const auto& record : data->tuning->lightPoses) {
        if (const auto lamp = LightsFactory::CreateAdditionalLight(*record, *vehicle->light->additionalLightsContent))
            lamps.push_back(lamp);
    }
    vehicle->light->SetAdditionalLight(lamps);
}

void VehicleBuilder::ApplyPhysicParams() {
    Hub().ChangeCenterOfMass(data->tuning->centerOfMassZLocalCoordinate);
    Hub().ChangeWeight(data->tuning->carWeight);
}

// Looks up three presets by the IDs in the build. The sound comes last because AddVehicleSFX first
// has to put the engine sound bridge into the hub. The tone depends on both the chosen sound and
// the engine preset, and the rev limit comes from the engine.
void VehicleBuilder::ApplyGearboxAndEngineConfigs() {
    const CarTuningData& build = *data->tuning;
    const auto& presets = DB::Get<VehicleGearboxAndEngineConfigsDb>();
    const auto& nitro = presets.GetNitroConfigByID(build.nitroPreset);
    const auto& engine = presets.GetEngineConfigByID(build.enginePreset);
    const auto& gearbox = presets.GetGearboxConfigByID(build.gearboxPreset);

    Hub().SetNitroPreset(nitro.config);
    Hub().SetEnginePreset(engine.config);
    Hub().SetWheelDrive(build.wheelDrive);
    Hub().SetGearboxPreset(gearbox.config);
    AddVehicleSFX();
    Hub().SetEngineSound(presets.EngineTone(build.soundEngine, engine), engine.config.maxRPM);
}

void VehicleBuilder::AddVehicleSFX() {
    Instantiate<CarSFX>("SFX/VehicleSFX", vehicle->GetNode()).Init();
    // The horn setter searches the car's children for CarSFX and dereferences the result, so the
    // effects must already be instantiated under the car.
    SetupHornSound();

    auto& bridge = vehicle->GetNode().AddChild("EngineSound").AddComponent<EngineSoundBridge>();
    Hub().engineSoundsComponent = bridge;
    vehicle->myVehicleController->OnSetEngineSoundActiveCallback =
        Callback<bool>(Bind(&bridge, &EngineSoundBridge::SetEngineSoundActive)).Weak();
}

void VehicleBuilder::SetupHornSound() {
    vehicle->GetNode().GetComponentInChildren<CarSFX>()->SetHorn(data->tuning->soundHorn);
}

void VehicleBuilder::ApplyNeon() {
    Hub().RefreshNeonOnCar(*data);
}

void VehicleBuilder::ApplySpinners() {
    Hub().InitSpinners();
}

void VehicleBuilder::ApplySuspensionParamsAndWheelsBase() {
    Hub().suspensionTuner->ApplySuspensionAndWheelSettings();
}

// The tuner has to be registered with the hub before the next line can fetch it back and give it
// the plates database and the build.
void VehicleBuilder::ApplyLicensePlates() {
    Hub().Init(std::make_shared<LicensePlatesTuner>(vehicle->GetNode()));
    Hub().LicensePlateTuner()->Init(DB::Get<LicensePlatesDB>(), data->tuning);
}

void VehicleBuilder::ApplyDynamicAccessories() {
    Hub().dynamicAccessoriesTuner = std::make_shared<DynamicAccessoriesTuner>(*vehicle, data->tuning, Hub().painter);
    Hub().dynamicAccessoriesTuner->SpawnAllAccessories();
}

// The groups get parents of their own, so that merging them into meshes takes nothing else along.
void VehicleBuilder::LoadAccessoryGroups() {
    vehicle->accessoryGroupContent = vehicle->GetNode().AddChild("AccGroupContent");
    Ref<Node> bed;
    // The bed parent is made only when the car has bed dancing and a bed body. Otherwise the
    // reference stays empty and is passed to the tuner like that.
    if (vehicle->HasBedDancing() && vehicle->bedBody)
        bed = vehicle->attachedAccessoriesContent =
            vehicle->bedBody->GetNode().AddChild("AttachedBedAccessoriesContent");
    // The tuner is registered even when the build has no groups, so that the hub has one for
    // groups added later.
    Hub().Init(std::make_shared<AccessoryGroupTuner>(AccessoriesFactory{}, Hub().painter,
                                                     *vehicle->accessoryGroupContent, bed, data->tuning));
    if (!data->tuning->accessoryGroups.empty())
        Hub().AccessoryGroupsTuner()->SpawnAllGroups();
}

// The cuts can be absent as well as empty. Both cases return before the meshes are cached, so an
// uncut car keeps no copies.
void VehicleBuilder::LoadCutOperations() {
    const auto& cuts = data->tuning->cutOperations;
    if (!cuts || cuts->empty())
        return;
    // Whole, so that the tuning studio can move or take away a cut that has been bought and close its hole.
    vehicle->CacheOriginalMeshes();
    CutMeshTuner{vehicle}.ApplyMeshCutOperations(*cuts);
}

void VehicleBuilder::LoadDecals() {
    Hub().decalsTuner = std::make_shared<DecalsTuner>(*vehicle, data->tuning);
    Hub().decalsTuner->SpawnAllGroups();
}

// Dereferences the suspension tuner, so it can run only after SetSuspension.
void VehicleBuilder::ApplyPainter() {
    Hub().bodyPartsTuner.Repaint();
    Hub().suspensionTuner->Repaint();
}

// A controller is looked up only for a car with a bed body, but the build's bed setting goes to
// the body parts tuner in either case.
void VehicleBuilder::SetupBed() {
    if (vehicle->bedBody)
        vehicle->SetBedController(vehicle->GetNode().GetComponent<BedDanceController>());
    Hub().bodyPartsTuner.SetupBed(data->tuning->visualDetails.bed);
}

void VehicleBuilder::SetupInterior() {
    Hub().bodyPartsTuner.InitInterior();
}

} // namespace game
