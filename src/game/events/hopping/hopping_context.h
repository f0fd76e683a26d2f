#pragma once

#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"
#include "game/events/hopping/hopping_city_event.h"

namespace game {

class Bot;
class LeaderboardBaseWrapper;
class VehicleMagneticPositionHolder;

/// One hopping contest: its game, its opponent's car and, once it is decided, what the server made of it.
class GameEventHoppingContext final : public GameEventContext, public IGameEventResults {
public:
    GameEventHoppingContext(GameplayContext& context, HoppingCityEvent& cityEvent);

    /// Hands the result in, a win also to the leaderboard, and fetches the reward. The results may be shown once it
    /// has completed.
    Task<> EndGame(GameEventHoppingResult result);
    void SetupNewRoundResetPlayerAndOpponentPositions() const;
    /// Leaves for free ride without pay.
    void AbortGameEventAndGotToFreeride() override;

    bool GetIsWin() const override { return Game->userWins >= HoppingGame::RoundsToWin; }
    std::string GetResultTitleText() const override { return GetIsWin() ? "WINNER" : "YOU LOSE"; }
    DisplayRows GetResults() const override;
    std::optional<DisplayRows> GetRewards() const override { return GetBaseRewards(Rewards); }

    const std::shared_ptr<HoppingGame> Game = std::make_shared<HoppingGame>();
    const Ref<HoppingCityEvent> cityEvent;
    const GameplayEventDataScriptable EventData;
    std::optional<GameEventHoppingResult> GameResult;
    std::shared_ptr<Currency> Rewards; ///< none until the server has answered
    Ref<CarSettings> OpponentVehicle;
    bool isEnded = false; ///< once the result is in and the reward asked for

private:
    const std::shared_ptr<LeaderboardBaseWrapper> leaderboard;
};

/// Makes the bot's car hop its front wheels about every 0.3 s while a round runs. It stops with the contest, and
/// also when told to, since a contest that is left is never decided.
class BotHoppingController final : public Object {
public:
    BotHoppingController(std::shared_ptr<const IHoppingGame> hoppingGame, CarSettings& vehicle);

    /// Runs until the contest is decided or it is stopped.
    Task<> Loop();
    void Stop() { stopped = true; }

    static constexpr double hopInterval = 0.3; ///< seconds

private:
    bool ShouldRun() const { return !stopped && !hoppingGame->IsGameFinished() && vehicle; }

    const std::shared_ptr<const IHoppingGame> hoppingGame;
    const Ref<CarSettings> vehicle;
    bool stopped = false;
};

/// The city running a hopping contest: both cars held on their marks, the opponent's car brought out and taken
/// away again, and the contest's screen open.
class GameEventStateHopping final : public IGameEventState {
public:
    explicit GameEventStateHopping(GameplayContext& context);

    GameplayEventType Type() const override { return GameplayEventType::HOPPING; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    /// Without a wait: the opponent, its loop and the contest's screens are gone when it returns.
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    Task<std::shared_ptr<Bot>> SpawnBot(std::shared_ptr<Bot> bot, Vec3 position, Quat rotation);

    const Ref<GameplayContext> GameplayCtx;
    std::shared_ptr<GameEventHoppingContext> ctx;
    std::shared_ptr<BotHoppingController> botHoppingController;
    std::shared_ptr<Bot> currentBot;
    std::shared_ptr<VehicleMagneticPositionHolder> playerVehiclePositionHolder;
    std::shared_ptr<VehicleMagneticPositionHolder> botVehiclePositionHolder;
    int entries = 0;
};

} // namespace game
