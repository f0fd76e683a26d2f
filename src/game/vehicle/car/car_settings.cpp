/*
 * Gives the rest of the game one place from which to work a car: its engine, bed, meshes, wheels
 * and position. Awake fits the shared bed meshes and switches body parts to their second UV set.
 * The controllers arrive later: InitDebugVehicleBaseController must come before InitSuspension,
 * which uses the controller it stores and supplies the vehicle controller and suspension that the
 * engine, statistics and wheel methods dereference. CacheOriginalMeshes and ApplyOriginalMeshes
 * work as a pair around changes to the meshes.
 */
#include "game/vehicle/car/car_settings.h"

#include "engine/base/log.h"
#include "engine/base/text/text.h"
#include "game/core/registry/db.h"
#include "game/tuning/paint/materials_lib.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/bed/bed_dance_controller.h"
#include "game/vehicle/car/car_resources_manager.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/meshes/quarlen_mesh_combiner.h"
#include "game/vehicle/neon/vehicle_neon_tuner.h"
#include "game/vehicle/reset/vehicle_teleport_strategy.h"
#include "game/vehicle/rig/links.h"
#include "game/vehicle/sound/engine_sound_bridge.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "game/vehicle/wheels/rim_settings.h"

namespace game {
namespace {

// Returns the first match in the subtree, or null. Only the node's name is lowered, so the name
// passed in must be in lower case already: "com" finds a node called "COM", but "COM" would find
// nothing.
Ref<Node> FindIgnoringCase(const Node& root, std::string_view lowerCaseName) {
    for (const Ref<Node>& node : root.Subtree())
        if (ToLower(node->name) == lowerCaseName)
            return node;
    return {};
}

// Paint patterns are laid out by the second set.
void SwapUV(std::shared_ptr<Mesh>& mesh) {
    // The last test also makes a second visit harmless: a renderer listed both as a panel and in a
    // group is swapped the first time and skipped the next.
    if (!mesh || mesh->Data().uvs2.empty() || mesh->Data().uvs == mesh->Data().uvs2)
        return;
    // The mesh may be shared with other renderers, so this one gets its own copy before the edit.
    mesh = std::make_shared<Mesh>(*mesh);
    mesh->Edit([](MeshData& data) { data.uvs = data.uvs2; });
}

void ReplaceBedMeshes(const Node& layer, const Model& bedFrame, const Model& bedSuspension) {
    const std::shared_ptr<Material> material = DB::Get<MaterialsLib>().BedFrames();
    for (const Ref<MeshRenderer>& renderer : layer.GetComponentsInChildren<MeshRenderer>()) {
        const std::string& name = renderer->GetNode().name;
        // A name containing "frame_model", such as "frame_model_2", takes the root mesh of the
        // frame model. Other names are looked up in the suspension model, and a renderer without a
        // counterpart there keeps its mesh and material.
        const bool isFrame = name.find("frame_model") != name.npos;
        const ModelNode* source = isFrame ? &bedFrame.Data().root : bedSuspension.Data().root.Find(name);
        if (!source || !source->mesh)
            continue;
        renderer->mesh = std::make_shared<Mesh>(source->mesh);
        renderer->material = material;
    }
}

} // namespace

// Sets the car down at rest in a new pose. The events before and after let listeners prepare for
// the jump and recover from it; until InitSuspension has supplied a vehicle controller, the car
// moves without them.
void CarSettings::TeleportAt(Vec3 position, Quat rotation) {
    if (myVehicleController)
        myVehicleController->BeforeResetVehicleAction.Raise();
    // Without this the car would carry its old speed and spin into the new place.
    carRigidbody->SetVelocity({});
    carRigidbody->SetAngularVelocity({});
    GetNode().SetPose(position, rotation);
    if (myVehicleController)
        myVehicleController->AfterResetVehicleAction.Raise();
}

void CarSettings::TeleportVehicle() {
    if (const auto strategy = teleportStrategy)
        strategy->Execute(*this);
}

void CarSettings::ForcedActivateNeutralGearbox() {
    myVehicleController->isForcedNeutralGearbox = true;
}

void CarSettings::ForcedDeactivateNeutralGearbox() {
    myVehicleController->isForcedNeutralGearbox = false;
}

void CarSettings::TestEngineThrottleOn() {
    // An engine that already runs is left alone, so repeated calls do not start it anew.
    if (!myVehicleController->EngineIsOn())
        myVehicleController->StartEngine(false);
}

void CarSettings::SetRpmToTestEngine(float rpm) {
    myVehicleController->SetEngineRPM(rpm);
}

void CarSettings::StopEngine() {
    if (myVehicleController->EngineIsOn())
        myVehicleController->StopEngine();
}

void CarSettings::EnableEngineSounds() {
    vehicleTuner->engineSoundsComponent->SetEnabled(true);
}

void CarSettings::DisableEngineSounds() {
    vehicleTuner->engineSoundsComponent->SetEnabled(false);
}

// Looks the controller up until one is found and then keeps it, so asking again is cheap. Call
// this before using bedController, as DemonstrateBed and Awake do.
bool CarSettings::HasBedDancing() {
    if (!bedController)
        bedController = GetNode().GetComponent<BedDanceController>();
    return HasBed();
}

bool CarSettings::DemonstrateBed() {
    if (HasBedDancing())
        bedController->DemonstrationMode();
    return HasBed();
}

bool CarSettings::HasNeon() const {
    return neonTuner->neonType != CarNeonType::NONE;
}

// The spinner has to be told here, whereas a bed frame copies isRemotePlayer once, in its Start. A
// change made after that reaches the spinner but not the frames.
void CarSettings::SetRemotePlayer(bool isRemote) {
    isRemotePlayer = isRemote;
    if (HasBed() && bedController->spiner)
        bedController->spiner->SetIsRemote(isRemote);
}

// Remembers the meshes that the renderers show at this moment, with their coarser levels; a later
// call replaces the whole set. Present drops the empty entries, including the cabin of a car
// without an interior, because GetMeshFromMeshRenderer dereferences each renderer.
void CarSettings::CacheOriginalMeshes() {
    const Renderer cabin = interior ? interior->GetComponent<MeshRenderer>() : nullptr;
    savedOriginalMeshes =
        GetMeshesFromMeshRenderList(Present({{body, body2, body3, bedBody, bedGlass, glass, additionalGlass, cabin},
                                             texturedDetailsAll,
                                             chromeAll,
                                             aluminumAll,
                                             windows,
                                             glassAll,
                                             body1All,
                                             body2All,
                                             body3All}));
}

void CarSettings::ApplyOriginalMeshes() {
    std::ranges::for_each(savedOriginalMeshes, &CarSettings::SetOriginaleMesh);
}

CarSettings::SavedMesh CarSettings::GetMeshFromMeshRenderer(const Renderer& renderer) {
    return {renderer, renderer->mesh, renderer->coarser};
}

std::vector<CarSettings::SavedMesh> CarSettings::GetMeshesFromMeshRenderList(const Renderers& meshList) {
    std::vector<SavedMesh> saved;
    std::ranges::transform(meshList, std::back_inserter(saved), &CarSettings::GetMeshFromMeshRenderer);
    return saved;
}

void CarSettings::SetOriginaleMesh(const SavedMesh& saved) {
    // The renderer may have been destroyed since its mesh was saved.
    if (!saved.renderer)
        return;
    saved.renderer->mesh = saved.mesh;
    saved.renderer->coarser = saved.coarser;
}

void CarSettings::BackingAndRemovingMeshes() {
    std::tie(combinedAccessories, combinedAttachedAccessories) = vehicleTuner->CombineCarAccessories();
}

void CarSettings::CombineRims() {
    // With no rim parts there is nothing to combine, and the method returns before it touches the
    // suspension.
    if (vehicleTuner->RimPartsTransforms().empty())
        return;
    for (const Ref<RimSettings>& rim : suspension->GetWheels()) {
        QuarlenMeshCombiner::CombinerRims(*rim->rimModelRotator);
        QuarlenMeshCombiner::CombinerRims(*rim->spinnerRotator);
    }
}

void CarSettings::InitDebugVehicleBaseController(IVehicleController& vbc) {
    controller = vbc;
}

// Stores both parts, then initialises the suspension before the base controller receives it, so
// the controller is handed one that is ready. The base controller must have been set already.
void CarSettings::InitSuspension(MyVehicleController& vehicleController, VehicleSuspension& vehicleSuspension,
                                 bool isControllable) {
    myVehicleController = vehicleController;
    suspension = vehicleSuspension;
    suspension->Init(isControllable, GetNode());
    controller->SetSuspension(suspension);
}

// Needs the vehicle controller from InitSuspension, whose driven distance it puts beside the VIN.
void CarSettings::InitVehicleStatistics(const VIN& vin) {
    statistics = VehicleStats{vin, {myVehicleController->drivenDistance}};
}

void CarSettings::ApplyPhysicsMaterial(const std::shared_ptr<const PhysicsMaterial>& carBodyMaterial) {
    for (const Ref<Collider>& collider : vehicleCollission) {
        collider->material = carBodyMaterial;
        // A null material is assigned all the same and then logged, once for each collider of the
        // car.
        if (!collider->material)
            LogError("<color=red>Physic Material CarBody can't applied to {}</color>", GetNode().name);
    }
}

void CarSettings::SetRadiusWheels() {
    // The car's single radius goes to all the wheels in the view, so a changed value takes effect
    // only when this runs again.
    for (WheelTuning& view : suspension->GetWheelsView())
        view.SetRadius(raduis);
}

void CarSettings::RemoveReflections() {
    if (const Ref<Node> probe = FindIgnoringCase(GetNode(), "reflectionrealtime"))
        probe->DestroyNow();
}

void CarSettings::GetCom() {
    com = FindIgnoringCase(GetNode(), "com");
}

// Gives the two centre frames the size that a default CarModificator holds and turns on their own
// calculation. A car that lacks a frame, or a frame without a ScaleSuspension, is passed over.
void CarSettings::ChangeReductorCenterSize() {
    const CarModificator modificator;
    for (const char* name : {"CenterFrameLeft", "CenterFrameRight"}) {
        const Ref<Node> frame = GetNode().FindDescendant(name);
        if (const Ref<ScaleSuspension> scaler = frame ? frame->GetComponent<ScaleSuspension>() : nullptr) {
            scaler->defaultScaleFactorY = modificator.centerFramesSize;
            scaler->frameCalculation = true;
        }
    }
}

void CarSettings::Awake() {
    vehicleIconsCreator = VehicleIconsCreator(GetNode());
    // The bed meshes go in before the UV swap, so that a renderer touched by both is swapped in
    // the mesh it will keep.
    if (HasBedDancing())
        SetupBedSuspensionMesh();
    SwapUVForBodyParts();
}

// The lowest layer holds the others, so one pass reaches them all.
void CarSettings::SetupBedSuspensionMesh() {
    const std::shared_ptr<Model> frame = CarResourcesManager::GetBedFrame();
    const std::shared_ptr<Model> bedSuspension = CarResourcesManager::GetBedSuspension();
    if (frame && bedSuspension && bedController->frames[0])
        ReplaceBedMeshes(bedController->frames[0]->GetNode(), *frame, *bedSuspension);
}

void CarSettings::SwapUVForBodyParts() {
    for (const Renderer& renderer : Present({{body, body2, body3, bedBody, body1AdditionalPart, body2AdditionalPart},
                                             {bedGlass, additionalGlass, glass},
                                             windows,
                                             body1All,
                                             body2All,
                                             body3All,
                                             chromeAll,
                                             aluminumAll,
                                             archAll,
                                             archAllBed,
                                             roofAll,
                                             coolers,
                                             visors,
                                             specialTuning})) {
        SwapUV(renderer->mesh);
        // The coarser levels need the same swap, or the paint pattern would shift when one of them
        // is drawn.
        for (MeshRenderer::Level& level : renderer->coarser)
            SwapUV(level.mesh);
    }
}

// Joins the groups into one list in the order given, without the empty entries, so callers can
// dereference what they get. Duplicates stay: a renderer in two groups appears twice.
CarSettings::Renderers Present(std::initializer_list<CarSettings::Renderers> groups) {
    CarSettings::Renderers present;
    for (const CarSettings::Renderers& group : groups)
        std::ranges::copy_if(group, std::back_inserter(present), [](const auto& renderer) { return bool(renderer); });
    return present;
}

} // namespace game
