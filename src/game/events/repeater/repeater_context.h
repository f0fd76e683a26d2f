#pragma once

#include "game/events/city/gameplay_event_data.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"
#include "game/events/repeater/repeater_game.h"

namespace game {

class BaseVehicleInput;
class Currency;
class LeaderboardBaseWrapper;

/// One run of the repeater: the game, the bot's car, and the session with its result and reward.
class GameEventRepeaterContext final : public GameEventContext, public IGameEventResults {
public:
    explicit GameEventRepeaterContext(GameplayContext& context);

    void SetOpponent(Ref<BaseVehicleInput> vehicle) { OpponentVehicle = std::move(vehicle); }
    Ref<BaseVehicleInput> GetCurrentVehicle() const;
    /// Hands in the result and fetches the reward. A failure of either leaves the game to end all the same.
    Task<> EndGame(GameEventRepeaterResult result);
    void ExitEvent() override { GoToFreeride(); }
    /// Aborts the session, and goes back to free ride.
    void AbortGameEventAndGotToFreeride() override;

    // What the results show.
    bool GetIsWin() const override { return true; }
    DisplayRows GetResults() const override;
    std::optional<DisplayRows> GetRewards() const override;
    std::string GetResultTitleText() const override { return "FINISHED"; }

    RepeaterGame Game;
    const GameplayEventDataScriptable EventData;
    std::optional<GameEventRepeaterResult> GameResult;
    std::shared_ptr<Currency> Rewards;
    /// The event's leaderboard, for the model of the player's car.
    const std::shared_ptr<LeaderboardBaseWrapper> leaderboard;
    Ref<BaseVehicleInput> OpponentVehicle;
};

} // namespace game
