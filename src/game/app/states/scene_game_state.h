#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/loading/scene_manager.h"
#include "game/core/states/game_state_machine.h"

namespace game {

/// A state that brings in scenes of its own and works on the game of the run: the login, the garage, the dealer,
/// the benchmark. Both are made once at start-up and shared by every state.
class SceneGameState : public IGameState {
public:
    SceneGameState(std::shared_ptr<GameContext> ctx, std::shared_ptr<ISceneManager> sceneLoader)
        : ctx(std::move(ctx)), sceneLoader(std::move(sceneLoader)) {}

protected:
    const std::shared_ptr<GameContext> ctx;
    const std::shared_ptr<ISceneManager> sceneLoader;
};

} // namespace game
