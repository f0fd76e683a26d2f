#pragma once

#include "game/core/contexts/game_context.h"

namespace game {

/// The first state of a run. It lasts until the terms of use have been accepted.
class GameStateBootstrap final : public IGameState {
public:
    explicit GameStateBootstrap(std::shared_ptr<GameContext> ctx) : ctx(std::move(ctx)) {}

    Task<> Enter() override;

private:
    void OnTermsClosed();
    Task<> GoToLoginState();

    std::shared_ptr<GameContext> ctx;
};

} // namespace game
