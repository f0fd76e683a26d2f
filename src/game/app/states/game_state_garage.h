#pragma once

#include "game/app/states/scene_game_state.h"

namespace game {

class MyGarageContext;

/// The hub of the game, from which every other playable state is reached.
class GameStateGarage final : public SceneGameState {
public:
    using SceneGameState::SceneGameState;

    Task<> Enter() override;
    Task<> Exit() override;

private:
    std::shared_ptr<MyGarageContext> CreateOrProvideGarageContext() const;
};

} // namespace game
