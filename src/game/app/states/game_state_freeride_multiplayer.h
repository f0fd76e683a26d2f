#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/states/game_state_machine.h"
#include "game/world/loading/scene_factory.h"

namespace game {

class CarSettings;
class GameManagerNetwork;
class GameplayContext;
class RoomClient;
class SceneBuilder;
class TeleportsScriptable;
struct NetworkCarData;

/// Free ride with others: the lobby first, where the player finds, makes and joins rooms; then the city of the
/// room, with the player's car and a copy of every other player's. Leaving it, by any way, leaves the room.
class GameStateFreerideMultiplayer final : public IGameState {
public:
    static constexpr char noLocationText[] =
        "Network Manager custom properties doesn't have a Property 'location', provide it to start game correctly.";

    GameStateFreerideMultiplayer(std::shared_ptr<GameContext> ctx, std::shared_ptr<SceneFactory> sceneFactory)
        : ctx(std::move(ctx)), sceneFactory(std::move(sceneFactory)) {}

    Task<> Enter() override;
    Task<> Exit() override;

    static constexpr float carSpacing = 8; ///< metres between the cars of a room that start at one spawn point
    static constexpr int carsInLine = 4;

    /// The values of the player's networked car: at that spawn point of the location, told to the room, and so many
    /// cars ahead in its lane. None for a location the game does not have.
    std::optional<NetworkCarData> PrepareProps(const std::string& location, int spawnIndex, int placeInLine) const;

private:
    /// The spawn points of that place of the city; none for a place that the game does not have.
    std::shared_ptr<const TeleportsScriptable> LoadTeleportPositionsOnLocation(const std::string& sceneName) const;
    /// Tells the room which spawn point the player's car takes.
    static void SetSpawnPointToCustomProperties(RoomClient& player, int spawnid);
    Task<> BuildLobby();
    /// Once the player is in a room. A room whose city cannot be built leads back to the lobby.
    Task<> OnGameFound();
    Task<> BuildRoom(std::string location);
    Task<> BackToLobby(std::string why);
    void OnPlayerVehicleSpawned(CarSettings& car);
    void Log(std::string message) const { ctx->SetLoadingMessage(std::move(message)); }

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<SceneFactory> sceneFactory;
    std::shared_ptr<GameplayContext> gameplay;
    std::shared_ptr<SceneBuilder> builder;
    Ref<GameManagerNetwork> manager;

    // The player's, as they were on entering.
    VIN vin;
    std::string nickname, club, uid, avatar;
};

} // namespace game
