#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/loading/scene_manager.h"
#include "game/core/states/game_state_machine.h"

namespace game {

/// A visit to the dealer. The next state clears it away.
class GameStateAutodealer final : public IGameState {
public:
    GameStateAutodealer(std::shared_ptr<GameContext> ctx, std::shared_ptr<ISceneManager> sceneLoader)
        : ctx(std::move(ctx)), sceneLoader(std::move(sceneLoader)) {}

    Task<> Enter() override;

private:
    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<ISceneManager> sceneLoader;
};

} // namespace game
