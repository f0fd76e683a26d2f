#pragma once

#include "game/core/contexts/game_context.h"

namespace game {

/// Loads, behind the loading dialog, what every later screen expects to find ready.
class GameStateAfterLogin final : public IGameState {
public:
    explicit GameStateAfterLogin(std::shared_ptr<GameContext> ctx) : ctx(std::move(ctx)) {}

    Task<> Enter() override;
    Task<> Exit() override;

private:
    /// Fails only without the player's profile; the game can do without the rest.
    Task<bool> PreloadData();
    Task<> LoadPriceList(std::string name, std::string loading, std::string loaded);
    Task<> LoadFollowers();
    Task<> WaitForConnection();
    Task<> ConnectBackendServices(UID player);

    std::shared_ptr<GameContext> ctx;
};

} // namespace game
