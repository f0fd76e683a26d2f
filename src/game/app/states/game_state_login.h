#pragma once

#include "game/app/states/scene_game_state.h"

namespace game {

/// Shows the login menu until the player is signed in. A token that the server rejects leads here from anywhere.
class GameStateLogin final : public SceneGameState {
public:
    using SceneGameState::SceneGameState;

    Task<> Enter() override;
    Task<> Exit() override;

private:
    void GoToNextState();
};

} // namespace game
