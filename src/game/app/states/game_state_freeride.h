#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/states/game_state_machine.h"
#include "game/world/loading/scene_factory.h"

namespace game {

/// The player alone in the city, in the car that stood in the garage. The next state's scene clears it away.
class GameStateFreeride final : public IGameState {
public:
    GameStateFreeride(std::shared_ptr<GameContext> ctx, std::shared_ptr<SceneFactory> sceneFactory)
        : ctx(std::move(ctx)), sceneFactory(std::move(sceneFactory)) {}

    /// Leads back to the garage when the city or the car cannot be built.
    Task<> Enter() override;
    Task<> Exit() override;

private:
    Task<> BuildCity();
    Task<> ReturnToGarage();

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<SceneFactory> sceneFactory;
};

} // namespace game
