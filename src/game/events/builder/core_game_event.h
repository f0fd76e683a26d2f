#pragma once

#include "engine/async/cancellation.h"
#include "game/api/events/game_event_service.h"
#include "game/core/records/ids.h"
#include "game/events/builder/param_tracker.h"

namespace game {

/// Hands out a token that is canceled once that much game time has passed, and then says that it timed out.
class TimeoutTimer final : public Object {
public:
    /// Starts the count anew; the token of an earlier start is never canceled by this one.
    CancellationToken Start(double seconds);
    bool IsTimeout() const { return timedOut; }

private:
    Task<> Count(double seconds, CancellationSource source, int run);

    bool timedOut = false;
    int runs = 0;
};

/// A flag that is set once the time has run out.
class TimeoutController final : public Object {
public:
    Task<> Timeout(double seconds);
    bool IsTimeout() const { return timeout; }

private:
    bool timeout = false;
};

/// One player's number in a round.
struct PlayerNumberValueController {
    UID player;
    int name = 0;
    int value = 0;

    int Value() const { return value; }
    void SetMax(int other) { value = std::max(value, other); }
    void Add(int amount) { value += amount; }
};

/// A round of a built game. Rounds are only counted: what a round is, an event that needs one has to say.
class GameRoundController {
public:
    bool IsRoundStarted() const { return isRoundStarted; }
    bool IsRoundTimeout() const { return isRoundTimeout; }

    Event<GameRoundController&> OnRoundRestart;
    Event<GameRoundController&> OnRoundStarted;
    Event<GameRoundController&> OnRoundStop;
    Event<GameRoundController&> OnRoundTimeout;
    std::vector<PlayerNumberValueController> rounds;

private:
    bool isRoundStarted = false;
    bool isRoundTimeout = false;
};

/// An event put together from parts: a name, a time limit with what happens when it runs out, a count of rounds,
/// and goals that are sampled on every `Tick`.
class CoreGameEvent final : public Object {
public:
    CoreGameEvent(std::string name, int targetRounds, std::shared_ptr<ParameterGroupTracker> tracker,
                  std::shared_ptr<TimeoutTimer> timer, int timeToPlay, Action onTimeout);

    /// Starts the watch of the play time too. A time that runs out while the game runs calls `onTimeout` once and
    /// leaves stopping the game to its owner.
    CoreGameEvent& StartGame();
    CoreGameEvent& StopGame();
    void Tick(bool skipSuccessCheck);

    void CreateFirstRound();
    void SetFirstRound() { roundIndex = 0; }
    /// True once past the last round played.
    bool NextRound();
    void StartRound() {}

    bool IsTimeout() const { return timeoutTimeController && timeoutTimeController->IsTimeout(); }

    const std::string Name;
    const int TargetRounds;
    const int TimeToPlay; ///< seconds; below 0 there is no limit
    bool IsGameStarted = false;
    std::vector<std::shared_ptr<GameRoundController>> playedRounds;
    int roundIndex = 0;
    const std::shared_ptr<ParameterGroupTracker> parameterGroupTracker;

private:
    Task<> WatchPlayTime();

    const Action onTimeout;
    const std::shared_ptr<TimeoutTimer> timeoutTimeController;
};

/// Round settings, kept for an event that gives rounds a meaning; the rounds it builds are empty.
class GameCoreRoundBuilder {
public:
    GameCoreRoundBuilder& SetTimeout(int seconds);
    GameCoreRoundBuilder& SetMaxPlayersCount(int count);
    GameCoreRoundBuilder& OnTimeout(Action action);
    GameCoreRoundBuilder& OnRoundStart(Action action);
    GameCoreRoundBuilder& SetWinTrigger(std::shared_ptr<ParameterGroupTracker> tracker);
    std::shared_ptr<GameRoundController> Build() const { return std::make_shared<GameRoundController>(); }

    int timeout = 0;
    int maxPlayersCount = 0;
    Action onRoundStart;
    Action onRoundTimeout;
    std::shared_ptr<ParameterGroupTracker> winCheckBuilder;
};

/// Puts a `CoreGameEvent` together:
///
///     auto game = GameCoreBuilder("Pizza Delivery").SetTimer(timer).SetPlayTime(440).OnTimeout(onTimeout)
///                     .SetWinParametersChecker(goals).SetWinRoundSizeOne().Build();
class GameCoreBuilder {
public:
    explicit GameCoreBuilder(std::string name) : name(std::move(name)) {}

    GameCoreBuilder& SetTimer(std::shared_ptr<TimeoutTimer> newTimer);
    GameCoreBuilder& SetPlayTime(int seconds);
    GameCoreBuilder& OnTimeout(Action action);
    GameCoreBuilder& SetWinParametersChecker(std::shared_ptr<ParameterGroupTracker> tracker);
    GameCoreBuilder& SetWinRoundSizeOne() { return SetWinRoundSize(1); }
    /// Below 0 counts as 0.
    GameCoreBuilder& SetWinRoundSize(int count);
    GameCoreBuilder& SetRoundBuilder(std::shared_ptr<GameCoreRoundBuilder> builder);
    std::shared_ptr<CoreGameEvent> Build() const;

    int roundCount = -1;
    int timeToPlay = -1;

private:
    std::string name;
    Action onTimeout;
    std::shared_ptr<ParameterGroupTracker> parameterGroupTracker;
    std::shared_ptr<GameCoreRoundBuilder> roundBuilder;
    std::shared_ptr<TimeoutTimer> timer;
};

/// Fetches the reward of an event's session once, and keeps it.
class IRewardProvider : public Object {
public:
    /// Never null; empty when the server gave nothing.
    virtual Task<std::shared_ptr<Currency>> GetReward() = 0;
};

class RewardProviderBase final : public IRewardProvider {
public:
    explicit RewardProviderBase(GameEventWrapper game) : game(std::move(game)) {}

    Task<std::shared_ptr<Currency>> GetReward() override;

private:
    const GameEventWrapper game;
    std::shared_ptr<Currency> reward;
};

} // namespace game
