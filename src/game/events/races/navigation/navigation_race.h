#pragma once

#include "engine/async/cancellation.h"
#include "engine/physics/contact_listeners.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"
#include "game/events/races/navigation/navigation_race_city_event.h"
#include "wire/events/event_results.h"
#include "wire/events/event_session.h"

namespace game {

class CheckpointTargetWorldUI;
class LeaderboardBaseWrapper;
class NavigationRaceDialog;

/// A marker of a race from marker to marker, which tells when the player's car reaches it.
class NavigationRaceCheckpoint final : public Component, public TriggerListener {
public:
    void Init(Action onEnter) { callback = std::move(onEnter); }

private:
    void OnTriggerEnter(Collider& other) override;

    Action callback;
};

/// The rules of a race from marker to marker. Only the next marker stands in the city; the clock runs down on the
/// physics step, and each marker's worth drains every 0.2 s while the player drives to it and grows with every
/// marker reached. Reaching the last before the clock runs out wins.
class NavigationRaceGameplay final : public Object {
public:
    struct Callbacks {
        std::function<void(int scoreToAdd, int earnedScore)> onAddScore;
        Action onTimeOut;
        Action onWin;
        std::function<void(Vec3)> onSetNextDestinationPoint;
    };

    static constexpr float percentageIncreaseScore = 0.25f;
    static constexpr double drainInterval = 0.2; ///< seconds

    NavigationRaceGameplay(NavigationRacePlan race, std::vector<Ref<NavigationRaceCheckpoint>> checkpoints)
        : raceDataItem(std::move(race)), spawnedCheckpoints(std::move(checkpoints)) {}

    void StartGame(Callbacks callbacks);
    /// A marker reached; ignored once the game has ended.
    void OnCheckpointEnter();
    /// Stops the clock and the drain, without telling anybody.
    void EndGame();
    void EndGameByAbort() { EndGame(); }

    int PassedCheckpointAmount() const { return nextCheckpointIndex - 1; }
    /// The worth of a marker after `passed` have been reached; halves go to the even neighbour.
    static int WorthAfter(int base, int passed);

    const NavigationRacePlan raceDataItem;
    const std::vector<Ref<NavigationRaceCheckpoint>> spawnedCheckpoints;
    int nextCheckpointIndex = 1; ///< counted from 1
    float RemainingTimeInSeconds = 0;
    float TotalTimeInSeconds = 0;
    int ScorePerCheckpoint = 0;
    int EarnedScore = 0;
    int AllCheckpointsAmount = 0;
    bool IsWin = false;
    bool IsGameStarted = false;
    bool IsGameEnded = false;

private:
    Task<> Clock(CancellationToken token);
    Task<> Drain(CancellationToken token);
    void Announce(int index) const;
    void Finish(bool won);

    Callbacks callbacks;
    CancellationSource cancellation;
};

/// One race from marker to marker: its markers placed by the roads, the sign over the next, and the way there on
/// the maps. The session opens when the player starts, not when the screen opens.
class NavigationRaceContext final : public GameEventContext, public IGameEventResults {
public:
    NavigationRaceContext(GameplayContext& context, NavigationRaceCityEvent& cityEvent);

    /// Builds the race in the city under the place's node.
    void Build();
    void StartGame(NavigationRaceGameplay::Callbacks screen, std::function<void(Vec3)> onSetCheckpointUIPosition);
    /// The result in, then the reward; a win also goes to the leaderboard.
    Task<> EndGame();
    void StopMinimapNavigation() const;
    /// Takes the race out of the city.
    void DestroyGame();
    void AbortGameEventAndGotToFreeride() override;

    bool GetIsWin() const override { return raceGameplay && raceGameplay->IsWin; }
    std::string GetResultTitleText() const override { return GetIsWin() ? "WINNER" : "OUT OF TIME"; }
    DisplayRows GetResults() const override;
    std::optional<DisplayRows> GetRewards() const override { return GetBaseRewards(Rewards); }

    const Ref<NavigationRaceCityEvent> cityEvent;
    const GameplayEventDataScriptable EventData;
    std::shared_ptr<NavigationRaceGameplay> raceGameplay;
    Ref<CheckpointTargetWorldUI> checkpointTargetWorldUI;
    Ref<Node> raceObj;
    std::optional<wire::NavigationRaceResult> GameResult;
    std::shared_ptr<Currency> Rewards;
    bool isLeft = false;

private:
    void OnSetNextDestinationPoint(Vec3 position);

    const std::shared_ptr<LeaderboardBaseWrapper> leaderboard;
    std::function<void(Vec3)> setCheckpointUIPositionCallback;
};

class GameEventStateNavigationRace final : public IGameEventState {
public:
    explicit GameEventStateNavigationRace(GameplayContext& context);

    GameplayEventType Type() const override { return GameplayEventType::NAVIGATION_RACE; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> gameplayCtx;
    std::shared_ptr<NavigationRaceContext> ctx;
};

} // namespace game
