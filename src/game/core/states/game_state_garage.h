#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/loading/scene_manager.h"
#include "game/core/states/game_state_machine.h"

namespace game {

class MyGarageContext;

/// The hub of the game, from which every other playable state is reached.
class GameStateGarage final : public IGameState {
public:
    GameStateGarage(std::shared_ptr<GameContext> ctx, std::shared_ptr<ISceneManager> sceneLoader)
        : ctx(std::move(ctx)), sceneLoader(std::move(sceneLoader)) {}

    Task<> Enter() override;
    Task<> Exit() override;

private:
    std::shared_ptr<MyGarageContext> CreateOrProvideGarageContext() const;

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<ISceneManager> sceneLoader;
};

} // namespace game
