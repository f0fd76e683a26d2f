/*
 * Takes the player's garage car into the city behind a loading dialog. `Enter` runs `BuildCity`,
 * which makes the scene, camera, sky and car in that order and then attaches a `FreerideContext`
 * that runs the ride. An `Error` on the way is logged and leads back to the garage. `Exit`
 * detaches that context and unloads the scenes.
 */
#include "game/core/states/game_state_freeride.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/api/status/rich_presence_service.h"
#include "game/core/loading/screens/loading_dialog.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/core/states/game_state_garage.h"
#include "game/garage/my_current_garage_vehicle_holder.h"
#include "game/world/city/city_scenery.h"
#include "game/world/city/teleports.h"
#include "game/world/freeride/freeride_context.h"
#include "game/world/loading/scene_factory.h"
#include "game/world/sky/sky_changer.h"

namespace game {
namespace {

const Template city("Scenes/City", Node::Builder([](Node& root) {
                        root.AddChild("Sky").AddComponent<SkyChanger>();
                        BuildCityScenery(root);
                    }));

} // namespace

Task<> GameStateFreeride::Enter() {
    ctx->loadingMessage = "Loading: Initialization...";
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();
    try {
        co_await BuildCity();
    } catch (const Error& error) {
        LogError("The city could not be entered: {}", error.what());
        // Not awaited: this entry ends at once, while the change goes on by itself to leave this
        // state and enter the garage.
        ReturnToGarage();
        co_return;
    }
    UI().Close<LoadingDialog>();
    Services::Get<RichPresenceService>()->SetMyStatusInSinglePlay();
}

Task<> GameStateFreeride::BuildCity() {
    ctx->loadingMessage = "Loading: City...";
    co_await sceneFactory->CreateFreeridePlayingsScene();
    const Ref<FreerideCameraManager> camera = FreerideCameraManager::Create();
    co_await SkyChanger::ins->OnInit(SkyType::BLUE_SKY);

    ctx->loadingMessage = "Loading: Player Vehicle...";
    const Ref<CarSettings> car = co_await ManagerLocator::Get<IVehicleFactory>()->CreateVehicleForSingleFreeride(
        ctx->garageVehicleHolder->data, TeleportsScriptable::Load("City")->GetRandomPosition());
    // A listener's `Error` passes through the raise to the catch in `Enter`, so it also ends the
    // visit. The camera does not follow the car yet at this point.
    Signals::Vehicle.OnPlayerVehicleSpawned.Raise(*car);
    camera->InitializeCamera(*car);

    ctx->loadingMessage = "Done...";
    const auto freeride = std::make_shared<FreerideContext>(*ctx, *car, *camera);
    ctx->Attach(freeride);
    co_await freeride->EnterFreerideGameMode();
}

Task<> GameStateFreeride::ReturnToGarage() {
    // The message waits until the change is over, because `Exit` closes dialogs on the way.
    co_await ctx->ChangeState<GameStateGarage>();
    UIBaseElement::ShowErrorMessage("Your car could not be taken to the city.");
}

Task<> GameStateFreeride::Exit() {
    // The context is missing when the entry failed or was stopped before attaching it, so its
    // absence is normal here.
    if (const auto freeride = ctx->TryGet<FreerideContext>())
        ctx->Detach(*freeride);
    // The loading dialog is spared, since a failed entry leaves it open and it can go on covering
    // the change.
    UI().CloseAllExcludingThis<LoadingDialog>();
    co_await sceneFactory->UnloadAll();
}

} // namespace game
