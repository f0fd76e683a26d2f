#include "game/events/freeride/gameplay_context.h"

#include "game/multiplayer/rooms/lobby_context.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

std::shared_ptr<GameplayContext> CreateGameplayContext(GameContext& gameContext) {
    const auto gameplay = std::make_shared<GameplayContext>(gameContext);
    // The visit's screens find the player's data through it, as in any other context of the game.
    gameplay->freeride = gameplay->CreateChildContext(std::make_shared<FreerideContext>(*gameplay));
    gameplay->city = gameplay->CreateChildContext(std::make_shared<CityContext>(*gameplay));
    gameplay->player =
        std::make_shared<PlayerContext>(gameContext.CurrentPlayerProfile(), gameContext.garageVehicleHolder->data);
    gameContext.Attach(gameplay);
    return gameplay;
}

void GameplayContext::InitLobby(GameManagerNetwork& manager) {
    lobby = CreateChildContext(std::make_shared<LobbyContext>(*gameContext, manager));
}

} // namespace game
