#pragma once

#include "game/core/contexts/player_context.h"
#include "game/events/freeride/city_context.h"
#include "game/events/freeride/freeride_context.h"

namespace game {

class GameManagerNetwork;
class LobbyContext;

/// One visit to the city, from entering it to leaving: made anew each time, and attached to the game context for as
/// long as the visit lasts. What the visit's screens and scene components need, they find here.
class GameplayContext final : public IContext {
public:
    std::shared_ptr<FreerideContext> freeride;
    std::shared_ptr<CityContext> city;
    std::shared_ptr<PlayerContext> player;
    std::shared_ptr<LobbyContext> lobby; ///< of a visit with others; none alone

    /// Makes the lobby of a visit with others, over its network manager.
    void InitLobby(GameManagerNetwork& manager);

    using IContext::IContext;
};

/// Takes the player and the car in the garage as they are now, and attaches the visit to the game context.
std::shared_ptr<GameplayContext> CreateGameplayContext(GameContext& gameContext);

} // namespace game
