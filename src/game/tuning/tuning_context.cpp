/*
 * Holds the state of one visit to the tuning shop: the car, its build, a copy of the build as it
 * was on arrival, the cart and the garage camera. Edits go straight into the live build and onto
 * the car, while the copy serves as the point to return to when a product is taken out. Creating
 * the context also has the car remember its meshes, which the preview of cuts relies on to start
 * from a whole car.
 */
#include "game/tuning/tuning_context.h"

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "game/api/status/rich_presence_service.h"
#include "game/core/registry/db.h"
#include "game/core/states/game_states.h"
#include "game/decals/editing/decal_groups_tuning_controller.h"
#include "game/garage/garage_studios_controller.h"
#include "game/tuning/tuners/cut_mesh_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {
namespace {

// Rolled onto its side over the studio's floor, so that the camera sees beneath the car.
constexpr Vec3 raisedPosition{0, 1.4f, 0};
// Five degrees short of a full quarter turn.
constexpr float raisedRoll = -85; // degrees about the forward axis
constexpr Vec3 loweredPosition{0, 1, 0};

} // namespace

// The tuning is cloned before anything can edit it; sharing the pointer instead would let the
// original change along with the live build. The vin and the clone are read through the member,
// since the parameter has been moved from by then.
TuningContext::TuningContext(GameContext& gameContext, std::shared_ptr<VehicleData> currentVehicleData,
                             Ref<CarSettings> currentVehicle)
    : IContext(gameContext),
      CurrentVehicle(std::move(currentVehicle)),
      CurrentVehicleData(std::move(currentVehicleData)),
      CurrentVin(CurrentVehicleData->vin),
      originalCarTuning(CurrentVehicleData->tuning->Clone()),
      Shop(DB::Get<TuningShopProducts>()),
      Parameters(CurrentVehicle, *CurrentVehicleData),
      GarageCamera(GarageCameraManager::ins),
      GarageStudios(GarageStudiosController::Provide()) {
    LogInfo("Tuning Context created");
    CurrentVehicle->vehicleTuner->InitForTuning();
    Services::Get<RichPresenceService>()->SetMyStatusInTuning(CurrentVin);
}

// The product is undone against the copy from arrival, and the cart is then filled anew to match
// the build.
void TuningContext::RemoveTuning(const TuningProductPrice& product) {
    Shop.RemoveTuning(*originalCarTuning, *CurrentVehicleData, *CurrentVehicle, Parameters, product);
    FillShopCart();
}

void TuningContext::ApplyTuning() {
    CurrentVehicle->vehicleTuner->InitBodyParts();
}

// Takes the full list of cuts, not an addition. The meshes are made whole first, so that a cut no
// longer listed closes again: after A and B, passing only B leaves just B's hole. An empty list
// mends the car and clears the build's cuts. The list is moved into the build last, once the
// cutting has used it.
void TuningContext::ApplyPreviewCutMeshOperations(std::vector<std::shared_ptr<CutOperation>> cuts) {
    CurrentVehicle->ApplyOriginalMeshes();
    CutMeshTuner{CurrentVehicle}.ApplyMeshCutOperations(cuts);
    CurrentVehicleData->tuning->cutOperations = std::move(cuts);
}

// The flag flips even when there is no camera to switch.
void TuningContext::LockUnlockCamera() {
    isLockedCamera = !isLockedCamera;
    if (GarageCamera)
        GarageCamera->ActivateOrbitCamera(!isLockedCamera);
}

bool TuningContext::IsCurrentPlayerCreatorOfTuning() const {
    return CurrentVehicleData->tuning->creator == CurrentPlayerProvider::uid.ToString();
}

void TuningContext::GoToGarage() {
    gameContext->EnterGarageState();
}

void TuningContext::ResetVehicle() {
    CurrentVehicle->TeleportVehicle();
}

std::shared_ptr<DecalGroupsTuningController> TuningContext::CreateDecalsTuningController() const {
    return std::make_shared<DecalGroupsTuningController>(*CurrentVehicle, GarageCamera);
}

// A repeated call with the same state returns early and does not move the car again. Physics is
// switched off before the car is raised, or it would fall from its pose; on the way back gravity
// returns and the car settles from the lowered position.
void TuningContext::ShowCurrentVehicleBottomAndFreeze(bool enable) {
    if (std::exchange(currentBottomAndFreezeState, enable) == enable)
        return;
    Rigidbody& body = *CurrentVehicle->carRigidbody;
    body.SetKinematic(enable);
    body.SetUseGravity(!enable);
    if (enable)
        CurrentVehicle->TeleportAt(raisedPosition, AngleAxis(raisedRoll, axis::forward));
    else
        CurrentVehicle->TeleportAt(loweredPosition);
}

void TuningContext::ShowVehicle(bool show) {
    CurrentVehicle->GetNode().SetActive(show);
}

bool TuningContext::IsVehicleVisible() const {
    return CurrentVehicle->IsActiveAndEnabled();
}

// Asks the car again instead of returning the wish, so the caller learns the state that the car is
// really in.
bool TuningContext::ToggleVehicleVisibility() {
    ShowVehicle(!IsVehicleVisible());
    return IsVehicleVisible();
}

} // namespace game
