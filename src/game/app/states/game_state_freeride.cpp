/*
 * Builds the single-player city and puts the player's garage car into it. `Enter` covers the work
 * with the loading dialog and leaves the steps to `BuildCity`, which creates the gameplay context,
 * the scene, the managers and the car in that order, and starts the free ride last. Any standard
 * exception on the way ends in `ReturnToGarage`. `Exit` detaches the gameplay context and unloads
 * the scenes.
 */
#include "game/app/states/game_state_freeride.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "game/api/status/rich_presence_service.h"
#include "game/app/states/game_state_garage.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/events/achievements/achievement_zones.h"
#include "game/events/city/city_event_zones.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/freeride/freeride_context.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/minimap_service.h"
#include "game/events/scene/scene_builder.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/city/city_scenery.h"
#include "game/world/city/teleports.h"
#include "game/world/loading/scene_factory.h"
#include "game/world/sky/sky_changer.h"

namespace game {
namespace {

const Template city("Scenes/City", Node::Builder([](Node& root) {
                        root.AddChild("Sky").AddComponent<SkyChanger>();
                        root.AddComponent<SceneComponentHolder>();
                        Node& events = root.AddChild("Events");
                        PlaceCityEvents(events);
                        events.AddComponent<CityGameEventsHolder>();
                        BuildCityScenery(root);
                        PlaceAchievementZones(root);
                    }));

} // namespace

Task<> GameStateFreeride::Enter() {
    ctx->SetLoadingMessage("Loading: Initialization...");
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();
    try {
        co_await BuildCity();
    } catch (const std::exception& error) {
        LogError("The city could not be entered: {}", error.what());
        // C++ does not allow `co_await` inside a catch handler, so the return is started here
        // without being awaited. The loading dialog is still open, as its `Close` comes only after
        // success.
        ReturnToGarage();
        co_return;
    }
    UI().Close<LoadingDialog>();
    Services::Get<RichPresenceService>()->SetMyStatusInSinglePlay();
}

Task<> GameStateFreeride::BuildCity() {
    const std::shared_ptr<GameplayContext> gameplay = CreateGameplayContext(*ctx);
    // A reference into `gameplay`, whose shared pointer in this coroutine keeps it valid across
    // the waits below.
    FreerideContext& freeride = *gameplay->freeride;

    ctx->SetLoadingMessage("Loading: City...");
    co_await sceneFactory->CreateFreeridePlayingsScene();
    ctx->SetLoadingMessage("Loading: Initialize City...");
    const auto builder = std::make_shared<SceneBuilder>(SceneFactory::SCENE_NAME, gameplay);
    // Both refs start empty and are filled by the builder's calls. The events holder may stay
    // empty, and the city then runs without it; the camera is dereferenced further down without a
    // test.
    Ref<FreerideCameraManager> camera;
    Ref<CityGameEventsHolder> eventsHolder;
    builder->SetupMainCamera(camera).ProvideGameEventsHolder(eventsHolder);
    if (eventsHolder) {
        freeride.SetGameEventsHolder(*eventsHolder);
        eventsHolder->Initialize(gameplay);
    }
    co_await builder->InitSceneManagers();
    co_await SkyChanger::ins->OnInit(gameplay->city->skyType);

    ctx->SetLoadingMessage("Loading: Player Vehicle...");
    // Checked before the car is created, so a city without this data leaves no car behind. The
    // exception is caught in `Enter`.
    if (!builder->LocationScriptableData())
        throw Error("The city has no spawn points");
    const Ref<CarSettings> car = co_await SpawnPlayerVehicle(gameplay->player->vehicleData,
                                                             builder->LocationScriptableData()->GetRandomPosition());
    // Raised before the camera, the freeride context and the mini map get the car, so a listener
    // cannot count on those being ready.
    NotifyVehicleSpawn(*car);

    ctx->SetLoadingMessage("Loading: Initialize Vehicle...");
    InitCamera(*camera, *car);
    freeride.SetVehicle(*car);
    ctx->SetLoadingMessage("Loading: Initialize Mini Map...");
    InitMiniMap(*car);

    ctx->SetLoadingMessage("Done...");
    // Comes last because by now the car, the camera and the mini map are all in place.
    freeride.EnterFreerideGameMode();
}

Task<Ref<CarSettings>> GameStateFreeride::SpawnPlayerVehicle(std::shared_ptr<VehicleData> data, Vec3 position) {
    co_return co_await ManagerLocator::Get<IVehicleFactory>()->CreateVehicleForSingleFreeride(std::move(data),
                                                                                              position);
}

void GameStateFreeride::NotifyVehicleSpawn(CarSettings& car) {
    Signals::Vehicle.OnPlayerVehicleSpawned.Raise(car);
}

void GameStateFreeride::InitCamera(FreerideCameraManager& camera, CarSettings& car) {
    camera.InitializeCamera(car);
}

void GameStateFreeride::InitMiniMap(CarSettings& car) {
    Services::Get<MiniMapService>()->SetPlayerCarToMinimapCamera(car.GetNode());
}

Task<> GameStateFreeride::ReturnToGarage() {
    co_await ctx->EnterGarageState();
    // Shown after the change of state has been awaited, since `Exit` closes the dialogs that are
    // open.
    UIBaseElement::ShowErrorMessage("Your car could not be taken to the city.");
}

Task<> GameStateFreeride::Exit() {
    // There may be no gameplay context, for instance when creating it was what failed.
    if (const auto gameplay = ctx->TryGet<GameplayContext>())
        ctx->Detach(*gameplay);
    // The loading dialog is spared, so it can go on covering the screen while the scenes unload.
    UI().CloseAllExcludingThis<LoadingDialog>();
    co_await sceneFactory->UnloadAll();
}

} // namespace game
