#pragma once

#include "game/events/city/gameplay_event_data.h"
#include "game/events/dance/show_dance_game.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"

namespace game {

class BaseVehicleInput;
class Currency;
class LeaderboardBaseWrapper;

/// One run of a dance. The screen opens a second session when the player starts dancing, and the result, the reward
/// and everything after belong to that one.
class GameEventShowDanceContext : public GameEventContext, public IGameEventResults {
public:
    GameEventShowDanceContext(GameplayEventType eventType, GameplayContext& context);

    /// Opens the session of the dance itself.
    Task<GameEventWrapper> StartGame();
    /// Hands in the result and fetches the reward. A failure of either leaves the dance to end all the same.
    Task<> EndGame(GameEventDanceResult result);
    /// Aborts the session, and goes back to free ride.
    void AbortGameEventAndGotToFreeride() override;
    Ref<BaseVehicleInput> GetPlayerVehicle() const;

    // What the results show.
    bool GetIsWin() const override { return true; }
    DisplayRows GetResults() const override;
    /// None when the server gave no reward.
    std::optional<DisplayRows> GetRewards() const override;
    std::string GetResultTitleText() const override { return "COMPLETED"; }

    const GameplayEventDataScriptable EventData;
    std::optional<GameEventDanceResult> GameResult;
    std::shared_ptr<Currency> Rewards;
    /// The event's leaderboard, for the model of the player's car.
    const std::shared_ptr<LeaderboardBaseWrapper> leaderboard;
};

/// The classic dance keeps its run as the show dance does.
class GameEventClassicDanceContext final : public GameEventShowDanceContext {
public:
    using GameEventShowDanceContext::GameEventShowDanceContext;
};

} // namespace game
