#pragma once

#include "engine/async/cancellation.h"
#include "game/events/flow/game_event_context.h"
#include "game/events/flow/game_event_results.h"
#include "game/events/races/checkpoint/checkpoint_race_city_event.h"
#include "wire/events/event_results.h"
#include "wire/events/event_session.h"

namespace game {

class CameraBehaviour;
class FreerideCameraManager;
class CarSettings;

class IVehicleTeleportStrategy;
class LeaderboardRaceWrapper;
class RaceDialog;
class RacingInstance;
class RacerVehicleTracker;

/// The clock of a race through gates: the time left, which each gate tops up, and the time driven.
struct CheckpointRaceControll {
    float lastTime = 0;              ///< seconds left
    float totalTime = 0;             ///< since the start
    int playerCurrentCheckpoint = 0; ///< gates passed, the finish included
    bool isTimerRunning = false;
};

/// What the server is told of a race through gates.
struct GameEventRaceCheckpointResult : wire::CheckpointRaceResult {
    DisplayRows GetDisplayResults() const { return {{"Time", fmt::format("{:.0f} sec", raceTime)}}; }
};

/// One race through gates. Passing a gate, or the finish, adds time; the finish with time left wins, an empty clock
/// loses. The first ending is final: whatever the car touches afterwards changes nothing.
class GameEventCheckpointRaceContext final : public GameEventContext, public IGameEventResults {
public:
    GameEventCheckpointRaceContext(GameplayContext& context, CheckpointRaceCityEvent& cityEvent);

    /// Starts the clock, which runs every frame on game time.
    void StartRace();
    void StopRaceTimer() { timer.Cancel(); }
    float GetRaceLastTime() const { return control.lastTime; }
    float GetRaceTotalTime() const { return control.totalTime; }
    int GetPlayerRaceProgress() const;
    int GetCheckpointsCount() const;
    Vec3 GetCheckpointPosition() const;
    void ForcedDeactivateNeutralGearbox() const;

    void OnCheckpointEnter();
    Task<> OnFinishEnter();
    void AbortGameEventAndGotToFreeride() override;

    bool GetIsWin() const override { return GameResult && GameResult->isPlayerWin; }
    std::string GetResultTitleText() const override { return GetIsWin() ? "WINNER" : "OUT OF TIME"; }
    DisplayRows GetResults() const override;
    std::optional<DisplayRows> GetRewards() const override { return GetBaseRewards(Rewards); }

    const Ref<CheckpointRaceCityEvent> cityEvent;
    const GameplayEventDataScriptable EventData;
    CheckpointRaceControll control;
    Ref<RacingInstance> RaceInstance;
    Ref<RacerVehicleTracker> tracker;
    Ref<RaceDialog> raceDialog;
    std::optional<GameEventRaceCheckpointResult> GameResult;
    std::shared_ptr<Currency> Rewards;
    bool isFinished = false; ///< the finish counted with time left
    bool isEnded = false;    ///< one ending or the other has begun
    bool isLeft = false;     ///< the city has left the race, which then shows nothing more

private:
    Task<> RunTimer(CancellationToken token);
    Task<> TimeIsUp();
    Task<> EndEventAndOpenResultsDialog(GameEventRaceCheckpointResult result);

    const std::shared_ptr<LeaderboardRaceWrapper> leaderboard;
    CancellationSource timer;
};

/// The city running a race through gates: the race built along the roads, the car on the start in neutral until
/// the countdown ends, its way on the maps, and the race's screen.
class GameEventStateCheckpointRace final : public IGameEventState {
public:
    static constexpr float timerSeconds = 3; ///< of the countdown

    explicit GameEventStateCheckpointRace(GameplayContext& context);

    GameplayEventType Type() const override { return GameplayEventType::RACE_CHECKPOINT; }
    Task<EventStateContext> EnterState(EventStateContext context) override;
    Task<EventStateContext> ExitState(EventStateContext context) override;

private:
    const Ref<GameplayContext> GameplayCtx;
    std::shared_ptr<GameEventCheckpointRaceContext> ctx;
    Ref<CameraBehaviour> SweepOverStart(RacingInstance& race, CarSettings& car, FreerideCameraManager& camera) const;

    std::shared_ptr<IVehicleTeleportStrategy> cachedVehicleTeleportStrategy;
    Ref<CameraBehaviour> raceCamera; ///< the sweep over the start while the countdown runs
};

} // namespace game
