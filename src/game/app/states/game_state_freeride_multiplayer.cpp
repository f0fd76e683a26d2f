/*
 * Runs multiplayer free ride in two stages. `BuildLobby` prepares the player's data, the gameplay
 * context, the lobby scene and the network manager; once a room is joined, the manager's callback
 * starts `OnGameFound`, which loads the room's city and asks for the player's networked car.
 * `OnPlayerVehicleSpawned` then finishes the setup and uncovers the screen. A room that fails
 * leads to `BackToLobby`, while a lobby that fails leads to the garage. The gameplay context,
 * builder and manager are members because both stages use them.
 */
#include "game/app/states/game_state_freeride_multiplayer.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "game/api/status/rich_presence_service.h"
#include "game/app/states/game_state_garage.h"
#include "game/core/signals.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/freeride/freeride_context.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/freeride/minimap_service.h"
#include "game/events/scene/scene_builder.h"
#include "game/multiplayer/rooms/lobby_context.h"
#include "game/multiplayer/rooms/network_room_views.h"
#include "game/multiplayer/rooms/screens/lobby_dialog.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/loading/loading_dialog.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/city/teleports.h"
#include "game/world/sky/sky_changer.h"

namespace game {

Task<> GameStateFreerideMultiplayer::Enter() {
    Log("Loading: Initialization...");
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();
    bool built = false;
    try {
        co_await BuildLobby();
        built = true;
    } catch (const std::exception& error) {
        LogError("The lobby could not be entered: {}", error.what());
    }
    // The loading dialog is still open on this path and covers the way to the garage.
    if (!built) {
        ctx->EnterGarageState();
        co_return;
    }
    Log("Done...");
    UI().Open<LobbyDialog>(gameplay->lobby);
    UI().Close<LoadingDialog>();
    Services::Get<RichPresenceService>()->SetMyStatusInLobby();
}

Task<> GameStateFreerideMultiplayer::BuildLobby() {
    // Without a profile the four fields keep the values they had, which are empty on a first
    // visit.
    if (const auto& profile = ctx->CurrentPlayerProfile()) {
        nickname = profile->nick;
        club = profile->club;
        uid = profile->uid.ToString();
        avatar = profile->avatar;
    }
    Log("Loading: Lobby...");
    gameplay = CreateGameplayContext(*ctx);
    // Without a car in the garage the vin is a default one, and the lobby still opens.
    vin = gameplay->player->vehicleData ? gameplay->player->vehicleData->vin : VIN();

    Log("Loading: Initialize Lobby...");
    co_await sceneFactory->CreateFreerideMultiplayerScene();
    builder = std::make_shared<SceneBuilder>(SceneFactory::SCENE_NAME, gameplay);
    // `SetupMainCamera` and `SetupNetworkManger` fill `camera` and `manager` through their
    // arguments. `manager` has to be set by the time `InitLobby` dereferences it, and
    // `OnGameFound` reads it again later.
    Ref<FreerideCameraManager> camera;
    // The state outlives every visit, so the room's call finds it whenever it comes.
    builder->SetupMainCamera(camera).SetupNetworkManger([this] { OnGameFound(); }, [] {}, manager);
    gameplay->InitLobby(*manager);
}

std::optional<NetworkCarData> GameStateFreerideMultiplayer::PrepareProps(const std::string& location, int spawnIndex,
                                                                         int placeInLine) const {
    const std::shared_ptr<const TeleportsScriptable> teleports = LoadTeleportPositionsOnLocation(location);
    // Returns before anything is told to the room, so a place without points leaves the player's
    // properties as they were.
    if (!teleports || teleports->teleports.empty())
        return std::nullopt;
    // Place 0 is the spawn point itself, and place 3 lies 3 * 8 = 24 metres further along the
    // forward axis. The index comes from a count of players, so it may be larger than the number
    // of points; choosing the point is left to `GetPositionAt`.
    const Vec3 spawn = teleports->GetPositionAt(spawnIndex) + axis::forward * (carSpacing * placeInLine);
    LogInfo("Spawn pos randomed spawn {}", ToJsonText(spawn));
    NetworkCarData data{vin, nickname, club, uid, avatar, spawn};
    LogInfo("Network Instance: \nCAR GARAGE ID : {0} \nNICK: {1}\nMy PlayerID : {2}  POSITION SPAWN {3} ", vin,
            nickname, uid, ToJsonText(spawn));
    // Although the method is const, it has this effect outside the object: the room learns the
    // index, not the final position.
    SetSpawnPointToCustomProperties(*Services::Get<RoomClient>(), spawnIndex);
    return data;
}

std::shared_ptr<const TeleportsScriptable>
GameStateFreerideMultiplayer::LoadTeleportPositionsOnLocation(const std::string& sceneName) const {
    Log("Load Teleports: " + sceneName);
    return TeleportsScriptable::Load(sceneName);
}

void GameStateFreerideMultiplayer::SetSpawnPointToCustomProperties(RoomClient& player, int spawnid) {
    player.SetPlayerProperties({{"spawn", spawnid}});
}

Task<> GameStateFreerideMultiplayer::OnGameFound() {
    Log("Loading: City...");
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();
    // Checking the place here sends the player back before any city is loaded and with a more
    // exact message than a failed build would give.
    const std::optional<std::string> location = manager ? manager->TryGetLocation() : std::nullopt;
    if (!location || !TeleportsScriptable::Load(*location)) {
        // A room made by anyone may name no place, or a place that this game does not have.
        LogError(noLocationText);
        co_return co_await BackToLobby("This room's place could not be found.");
    }
    // The way back has to be awaited, which C++ forbids inside a catch handler, so the handler
    // only logs and this flag carries the result out. The network callback drops this coroutine's
    // task, so an exception that got past here would reach no caller.
    bool built = false;
    try {
        co_await BuildRoom(*location);
        built = true;
    } catch (const std::exception& error) {
        LogError("The room's city could not be built: {}", error.what());
    }
    if (!built)
        co_await BackToLobby("The room's city could not be loaded.");
}

// `location` is taken by value, so the coroutine has its own copy throughout the waits.
Task<> GameStateFreerideMultiplayer::BuildRoom(std::string location) {
    const std::shared_ptr<RoomClient> client = Services::Get<RoomClient>();
    // The count of players on the whole service as the room let the player in: players who join one after another
    // take the spawn points in turn. Players who were all on the service before any of them joined have one count,
    // and would land in one spot, throwing each other about: each takes its own place in that point's lane.
    const int spawnIndex = client->room ? client->room->playersOnline : 0;
    // Players 1 to 4 get places 0 to 3, player 5 gets 0 again, and player 6 gets (6 - 1) % 4 = 1,
    // which is 8 metres ahead. The numbers have to start at 1, since 0 would give -1, a place
    // behind the point. Outside a room both values are 0.
    const int placeInLine = client->room ? (client->room->you - 1) % carsInLine : 0;
    // Prepared before the city is loaded, so missing spawn points are found before the long work
    // starts.
    const std::optional<NetworkCarData> props = PrepareProps(location, spawnIndex, placeInLine);
    if (!props)
        throw Error("no spawn points at {}", location);

    Log("Loading: Build City...");
    co_await sceneFactory->LoadCity(location);
    co_await NextFrame();
    Log("Waiting: Initialize all players and vehicles...");
    // Looked up only after `LoadCity`, because the lobby is built before the room's city is known.
    // A city without a holder goes on without events.
    Ref<CityGameEventsHolder> eventsHolder;
    builder->ProvideGameEventsHolder(eventsHolder);
    if (eventsHolder) {
        gameplay->freeride->SetGameEventsHolder(*eventsHolder);
        eventsHolder->Initialize(gameplay);
    }
    co_await builder->InitSceneManagers();
    co_await SkyChanger::ins->OnInit(gameplay->city->skyType);
    Ref<NetworkRoomViews> views;
    // The loading dialog stays open when this coroutine ends; the callback closes it once the car
    // has spawned.
    builder->InstantiateNetworkPlayerVehicleHolder(
        *props, [this](CarSettings& car) { OnPlayerVehicleSpawned(car); }, views);
}

// Connects the spawned car to the rest of the game. The signal goes out after the freeride
// context, the camera and the mini map have the car, so listeners here find them set, unlike in
// the single-player state. The game mode starts after that, and the loading dialog closes last.
void GameStateFreerideMultiplayer::OnPlayerVehicleSpawned(CarSettings& car) {
    LogInfo("OnPlayerVehicleSpawnedEvent : {0}", ToJsonText(car.GetNode().Position()));
    Log("Done...");
    gameplay->freeride->SetVehicle(car);
    gameplay->freeride->freerideCamera->InitializeCamera(car);
    Log("Loading: Initialize Mini Map...");
    Services::Get<MiniMapService>()->SetPlayerCarToMinimapCamera(car.GetNode());
    Signals::Vehicle.OnPlayerVehicleSpawned.Raise(car);
    LogInfo("OnPlayerVehicleSpawnedEvent 2 : {0}", ToJsonText(car.GetNode().Position()));
    Log("Done...");
    gameplay->freeride->EnterFreerideGameMode();
    LogInfo("OnPlayerVehicleSpawnedEvent 3  : {0}", ToJsonText(car.GetNode().Position()));
    UI().Close<LoadingDialog>();
}

// Leaves the room before unloading the city. It also runs when no city was loaded, as with an
// unknown place. `gameplay`, `builder` and `manager` are kept, so the player can pick another room
// from the same lobby.
Task<> GameStateFreerideMultiplayer::BackToLobby(std::string why) {
    if (manager)
        co_await manager->LeaveRoom();
    co_await sceneFactory->UnloadCity();
    UI().Open<LobbyDialog>(gameplay->lobby);
    UI().Close<LoadingDialog>();
    UIBaseElement::ShowErrorMessage(std::move(why));
}

Task<> GameStateFreerideMultiplayer::Exit() {
    Log("Loading: Initialization...");
    UI().Open<LoadingDialog>(ctx);
    UI().CloseAllExcludingThis<LoadingDialog>();
    // However the player goes, the others see the car go with them.
    co_await Services::Get<RoomClient>()->Disconnect();
    // Empty when the lobby failed before the context was created.
    if (gameplay)
        ctx->Detach(*gameplay);
    // This object is used again for the next visit, so the pointers are dropped here, and
    // `BuildLobby` creates new ones. The context has to be detached first, while the pointer still
    // leads to it.
    gameplay = nullptr;
    builder = nullptr;
    co_await sceneFactory->UnloadAll();
}

} // namespace game
