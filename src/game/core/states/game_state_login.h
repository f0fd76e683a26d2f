#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/loading/scene_manager.h"

namespace game {

/// Shows the login menu until the player is signed in. A token that the server rejects leads here from anywhere.
class GameStateLogin final : public IGameState {
public:
    GameStateLogin(std::shared_ptr<GameContext> ctx, std::shared_ptr<ISceneManager> sceneLoader)
        : ctx(std::move(ctx)), sceneLoader(std::move(sceneLoader)) {}

    Task<> Enter() override;
    Task<> Exit() override;

private:
    void GoToNextState();

    std::shared_ptr<GameContext> ctx;
    std::shared_ptr<ISceneManager> sceneLoader;
};

} // namespace game
