#pragma once

#include "game/events/city/gameplay_event_data.h"
#include "game/events/dance/show_dance_game.h"
#include "game/events/flow/game_event_context.h"

namespace game {

class BaseVehicleInput;
class Currency;

/// One run of a dance. The screen opens a second session when the player starts dancing, and the result, the reward
/// and everything after belong to that one.
class GameEventShowDanceContext : public GameEventContext {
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
    bool GetIsWin() const { return true; }
    OrderedMap<std::string, std::string> GetResults() const;
    /// None when the server gave no reward.
    std::optional<OrderedMap<std::string, std::string>> GetRewards() const;
    std::string GetResultTitleText() const { return "COMPLETED"; }

    const GameplayEventDataScriptable EventData;
    std::optional<GameEventDanceResult> GameResult;
    std::shared_ptr<Currency> Rewards;
};

/// The classic dance keeps its run as the show dance does.
class GameEventClassicDanceContext final : public GameEventShowDanceContext {
public:
    explicit GameEventClassicDanceContext(GameplayContext& context)
        : GameEventShowDanceContext(GameplayEventType::CLASSIC_DANCE, context) {}
};

} // namespace game
