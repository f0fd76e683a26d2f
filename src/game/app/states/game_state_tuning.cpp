/*
 * Puts a tuning copy of the selected car into the garage scene and opens the tuning screens on a
 * context made for this visit. Enter loads the scene, shows the studio and spawns the car, in that
 * order, and a failure in one of them leads back to the garage. Spawning and destroying both wait
 * for the same locker, and the spawned car is remembered between them so that Exit can destroy it.
 */
#include "game/app/states/game_state_tuning.h"

#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"
#include "game/core/registry/registries.h"
#include "game/core/states/game_states.h"
#include "game/garage/my_garage_studios_controller.h"
#include "game/tuning/screens/tuning_dialog.h"
#include "game/tuning/tuning_context.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {
namespace {

/// The garage closes every dialog as it opens, so the player is told once it stands.
Task<> ReturnToGarage(std::shared_ptr<GameContext> ctx) {
    // The context is taken by value, so the coroutine keeps it alive even if the state that called
    // it is gone by now.
    co_await ctx->EnterGarageState();
    UIBaseElement::ShowErrorMessage("Your car could not be brought into the studio. Try again in a moment.");
}

} // namespace

Task<> GameStateTuning::Enter() {
    ctx->SetLoadingMessage("Loading: Tuning");
    UI().Open<LoadingDialog>(ctx);
    SpawnedVehicle spawned;
    try {
        co_await sceneLoader->Load("Garage");
        co_await InitGarageStudio();
        spawned = co_await SpawnVehicleForTuning();
    } catch (const OperationCanceled&) {
        // A cancellation goes on to the caller, with no message and no trip back to the garage.
        throw;
    } catch (const Error& error) {
        // Without a car there is nothing to tune, and the loading screen would otherwise stay for good.
        LogWarning("Tuning could not begin: {}", error.what());
        UI().Close<LoadingDialog>();
        // A catch handler may not contain co_await, so the way back runs as a coroutine of its own
        // and Enter ends without waiting for it.
        ReturnToGarage(ctx);
        co_return;
    }
    const auto tuning = ctx->CreateChildContext(std::make_shared<TuningContext>(*ctx, spawned.data, spawned.car));
    ctx->Attach(tuning);
    UI().Open<TuningDialog>(tuning);
    UI().Close<LoadingDialog>();
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->EnableCameraOrbit();
}

Task<> GameStateTuning::Exit() {
    co_await DestroyTuningVehicle();
    // After an Enter that failed there is no tuning context, so its absence is normal here.
    if (const auto tuning = ctx->TryGet<TuningContext>())
        ctx->Detach(*tuning);
    UI().CloseAllExcludingThis<LoadingDialog>();
}

Task<> GameStateTuning::InitGarageStudio() {
    const Ref<MyGarageStudiosController> studios = SceneTree::Get().FindFirst<MyGarageStudiosController>();
    if (!studios)
        throw Error("The garage has no studios");
    co_await studios->ShowTuningStudio();
}

Task<SpawnedVehicle> GameStateTuning::SpawnVehicleForTuning() {
    const auto& locker = ctx->garageVehicleHolder->locker;
    const auto hold = co_await locker->RequestVehicleSpawnInGarage();
    // Read only once the place is held, because the selection could change during the wait.
    const VIN vin = ctx->garageVehicleHolder->CurrentSelectedVehicle;
    if (vin.IsEmpty())
        throw Error("There is no car to tune");
    SpawnedVehicle spawned = co_await ManagerLocator::Get<IVehicleFactory>()->CreateVehicleForTuning(vin);
    // Stored before the locker is told of the car, so that Exit can still destroy it if one of the
    // next calls throws.
    spawnedVehicleForTuning = spawned.car;
    locker->HideGarageVehicle();
    locker->ShowPreviewVehicleInGarage(*spawned.car);
    co_return spawned;
}

Task<> GameStateTuning::DestroyTuningVehicle() {
    const auto hold = co_await ctx->garageVehicleHolder->locker->RequestVehicleSpawnInGarage();
    // The exchange empties the field before the factory is called, so a repeated call cannot hand
    // over the same car twice.
    ManagerLocator::Get<IVehicleFactory>()->Destroy(std::exchange(spawnedVehicleForTuning, nullptr));
}

} // namespace game
