/*
 * Runs events put together by a builder. `GameCoreBuilder` collects the parts and passes them to a
 * `CoreGameEvent`, which watches its play time and hands ticks to the goals while it is started.
 * The time limit comes from `TimeoutTimer`, whose token ends the event's wait.
 * `RewardProviderBase` stands apart and fetches a reward on demand.
 */
#include "game/events/builder/core_game_event.h"

#include "engine/async/waits.h"

namespace game {

CancellationToken TimeoutTimer::Start(double seconds) {
    timedOut = false;
    const CancellationSource source;
    // The number ties this count to its start. If a second start raises `runs` from 1 to 2, the
    // first count wakes with 1, sees the difference and ends without touching the flag or its
    // token.
    Count(seconds, source, ++runs);
    return source.Token();
}

Task<> TimeoutTimer::Count(double seconds, CancellationSource source, int run) {
    co_await Delay(seconds);
    if (run != runs)
        co_return;
    timedOut = true;
    source.Cancel();
}

Task<> TimeoutController::Timeout(double seconds) {
    co_await Delay(seconds);
    timeout = true;
}

CoreGameEvent::CoreGameEvent(std::string name, int targetRounds, std::shared_ptr<ParameterGroupTracker> tracker,
                             std::shared_ptr<TimeoutTimer> timer, int timeToPlay, Action onTimeout)
    : Name(std::move(name)),
      TargetRounds(targetRounds),
      TimeToPlay(timeToPlay),
      parameterGroupTracker(std::move(tracker)),
      onTimeout(std::move(onTimeout)),
      timeoutTimeController(std::move(timer)) {}

CoreGameEvent& CoreGameEvent::StartGame() {
    // Has to be set before `WatchPlayTime`, whose wait ends as soon as the flag is false.
    IsGameStarted = true;
    playedRounds.clear();
    WatchPlayTime();
    return *this;
}

CoreGameEvent& CoreGameEvent::StopGame() {
    IsGameStarted = false;
    return *this;
}

Task<> CoreGameEvent::WatchPlayTime() {
    // A limit of 0 is still a limit; a negative one, or no timer, means none.
    if (TimeToPlay < 0 || !timeoutTimeController)
        co_return;
    const CancellationToken timeUp = timeoutTimeController->Start(TimeToPlay);
    try {
        // The wait returns normally when the game stops, and throws `OperationCanceled` when the
        // token is canceled first.
        co_await WaitUntil([this] { return !IsGameStarted; }, timeUp);
        co_return; // stopped in time
    } catch (const OperationCanceled&) {
    }
    // The flag is tested again so that a game no longer running gets no timeout call.
    if (IsGameStarted && IsTimeout() && onTimeout)
        onTimeout();
}

void CoreGameEvent::Tick(bool skipSuccessCheck) {
    if (IsGameStarted && parameterGroupTracker)
        parameterGroupTracker->Track(skipSuccessCheck);
}

void CoreGameEvent::CreateFirstRound() {
    roundIndex = 0;
    playedRounds.push_back(std::make_shared<GameRoundController>());
}

bool CoreGameEvent::NextRound() {
    ++roundIndex;
    // With one round played and the index at 0, the index becomes 1 and 1 >= 1 ends the game's
    // rounds. The index moves on even then, until `SetFirstRound` or `CreateFirstRound` puts it
    // back.
    return roundIndex >= std::ssize(playedRounds);
}

GameCoreRoundBuilder& GameCoreRoundBuilder::SetTimeout(int seconds) {
    timeout = seconds;
    return *this;
}

GameCoreRoundBuilder& GameCoreRoundBuilder::SetMaxPlayersCount(int count) {
    maxPlayersCount = count;
    return *this;
}

GameCoreRoundBuilder& GameCoreRoundBuilder::OnTimeout(Action action) {
    onRoundTimeout = std::move(action);
    return *this;
}

GameCoreRoundBuilder& GameCoreRoundBuilder::OnRoundStart(Action action) {
    onRoundStart = std::move(action);
    return *this;
}

GameCoreRoundBuilder& GameCoreRoundBuilder::SetWinTrigger(std::shared_ptr<ParameterGroupTracker> tracker) {
    winCheckBuilder = std::move(tracker);
    return *this;
}

GameCoreBuilder& GameCoreBuilder::SetTimer(std::shared_ptr<TimeoutTimer> newTimer) {
    timer = std::move(newTimer);
    return *this;
}

GameCoreBuilder& GameCoreBuilder::SetPlayTime(int seconds) {
    timeToPlay = seconds;
    return *this;
}

GameCoreBuilder& GameCoreBuilder::OnTimeout(Action action) {
    onTimeout = std::move(action);
    return *this;
}

GameCoreBuilder& GameCoreBuilder::SetWinParametersChecker(std::shared_ptr<ParameterGroupTracker> tracker) {
    parameterGroupTracker = std::move(tracker);
    return *this;
}

GameCoreBuilder& GameCoreBuilder::SetWinRoundSize(int count) {
    // A count of -3 is kept as 0, so the initial -1 remains just when no size was set.
    roundCount = std::max(count, 0);
    return *this;
}

GameCoreBuilder& GameCoreBuilder::SetRoundBuilder(std::shared_ptr<GameCoreRoundBuilder> builder) {
    roundBuilder = std::move(builder);
    return *this;
}

std::shared_ptr<CoreGameEvent> GameCoreBuilder::Build() const {
    // Events built by repeated calls share the same tracker and timer.
    return std::make_shared<CoreGameEvent>(name, roundCount, parameterGroupTracker, timer, timeToPlay, onTimeout);
}

Task<std::shared_ptr<Currency>> RewardProviderBase::GetReward() {
    // Once a reward is kept, later calls return the same pointer without asking the service.
    if (!reward)
        reward = co_await Services::Get<GameEventService>()->GetGameEventReward(game);
    co_return reward;
}

} // namespace game
