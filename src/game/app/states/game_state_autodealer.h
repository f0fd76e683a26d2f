#pragma once

#include "game/app/states/scene_game_state.h"

namespace game {

/// A visit to the dealer. The next state clears it away.
class GameStateAutodealer final : public SceneGameState {
public:
    using SceneGameState::SceneGameState;

    Task<> Enter() override;
};

} // namespace game
