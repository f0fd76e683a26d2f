#include "game/world/freeride/gameplay_context.h"

#include "game/garage/my_current_garage_vehicle_holder.h"

namespace game {

std::shared_ptr<GameplayContext> GameplayContext::Create(GameContext& gameContext) {
    const auto gameplay = std::make_shared<GameplayContext>(gameContext);
    // Children, so that the screens of the city find what the game context holds through them.
    gameplay->freeride = gameplay->CreateChildContext(std::make_shared<FreerideContext>(*gameplay));
    gameplay->city = gameplay->CreateChildContext(std::make_shared<CityContext>(*gameplay));
    gameplay->player =
        std::make_shared<PlayerContext>(gameContext.currentPlayerProfile, gameContext.garageVehicleHolder->data);
    gameContext.Attach(gameplay);
    return gameplay;
}

} // namespace game
