#include "server/events/contest_kinds.h"

#include "server/events/dance_results.h"
#include "wire/events/event_results.h"

#include <cmath>

namespace server {
namespace {

using enum wire::GameplayEventType;

constexpr double topSpeed = 500 / 3.6; // metres a second
/// A hopping round lasts its full time, and the first to win two rounds takes the contest.
constexpr int hoppingRoundSeconds = 10;
constexpr int hoppingRoundsToWin = 2;
/// A marker of the race from marker to marker is worth at most this when it is reached, a quarter of that more for
/// each marker passed before it, and the markers stand at least this far apart along the road. These are the
/// city's race plans at their most generous.
constexpr double highestMarkerWorth = 150;
constexpr double markerGrowth = 0.25;
constexpr double leastMarkerSpacing = 100; // metres
/// No two places of the city where a race may start and end are less than a block apart, so no race is won in less
/// time than a block takes at the top speed. The server does not know the course itself.
constexpr double shortestCourse = 110; // metres

template <class Result>
Result ReadResult(const wire::EventParameters& parameters) {
    const Json* data = parameters.Find(wire::resultParameter);
    return data && data->IsText() ? ReadRequest<Result>(data->AsText()) : Result{};
}

double SecondsAllowed(const Run& run) {
    return run.seconds + clockAllowance;
}

int FullScore(const Run& run) {
    return run.rule.fullScore.value_or(1);
}

float PointsShare(double score, int fullScore) {
    return static_cast<float>(std::min(1.0, score / std::max(fullScore, 1)));
}

// A dance is danced to its end against nobody: the game shows every finished one as won, and so it counts.
Verdict JudgeDance(const Run& run, wire::GameplayEventType type) {
    const auto result = ReadResult<wire::GameEventDanceResult>(run.parameters);
    return {.share = DanceShare(type, result, run.seconds, FullScore(run)), .won = true, .boardScore = result.Score()};
}

Verdict JudgeClassicDance(const Run& run) {
    return JudgeDance(run, CLASSIC_DANCE);
}

Verdict JudgeShowDance(const Run& run) {
    return JudgeDance(run, SHOW_DANCE);
}

Verdict JudgeRepeater(const Run& run) {
    const auto result = ReadResult<wire::GameEventRepeaterResult>(run.parameters);
    return {.share = RepeaterShare(result, run.seconds, FullScore(run)), .won = true, .boardScore = result.Score};
}

/// The stake is won or lost only with rounds that the session had the time for.
Verdict JudgeHopping(const Run& run) {
    const auto result = ReadResult<wire::HoppingResult>(run.parameters);
    Require(result.betMoneyAmount >= 0 && result.betMoneyAmount <= wire::hoppingMaxBet);
    Require(result.rounds >= hoppingRoundsToWin &&
            static_cast<double>(result.rounds) * hoppingRoundSeconds <= SecondsAllowed(run));
    const bool won = result.playerWin;
    return {.share = won ? 1.0f : 0.0f,
            .won = won,
            .stake = result.betMoneyAmount,
            .boardScore = won ? std::optional<int64_t>(1) : std::nullopt};
}

/// The race's clock runs only while the session does; the board keeps a won race's time in milliseconds.
Verdict JudgeCheckpointRace(const Run& run) {
    const auto result = ReadResult<wire::CheckpointRaceResult>(run.parameters);
    const bool won = result.isPlayerWin;
    Require(std::isfinite(result.raceTime) && result.raceTime >= 0 && result.raceTime <= SecondsAllowed(run));
    Require(!won || result.raceTime >= shortestCourse / topSpeed);
    return {.share = won ? 1.0f : 0.0f,
            .won = won,
            .boardScore = won ? std::optional(static_cast<int64_t>(result.raceTime * 1000)) : std::nullopt};
}

/// No more markers than the car could reach at its top speed, each at its most generous worth.
Verdict JudgeNavigationRace(const Run& run) {
    const auto result = ReadResult<wire::NavigationRaceResult>(run.parameters);
    const double markers = std::floor(SecondsAllowed(run) * topSpeed / leastMarkerSpacing) + 1;
    const double highest = highestMarkerWorth * (markers + markerGrowth * markers * (markers - 1) / 2);
    Require(result.score >= 0 && result.score <= highest);
    return {.share = PointsShare(result.score, FullScore(run)), .boardScore = result.score};
}

/// What free ride earns comes from the kilometres, which the stop counts for every kind.
Verdict JudgeFreeRide(const Run&) {
    return {};
}

/// The delivery can be started, but nothing in the game counts its pizzas or ends it with a result, so no run can
/// have reached one.
Verdict JudgePizzaDelivery(const Run&) {
    throw Refusal();
}

constexpr ContestKind kinds[] = {
    {CLASSIC_DANCE, JudgeClassicDance},     {SHOW_DANCE, JudgeShowDance},
    {REPEAT_DANCE, JudgeRepeater},          {HOPPING, JudgeHopping},
    {RACE_CHECKPOINT, JudgeCheckpointRace}, {FREE_RIDE, JudgeFreeRide, true},
    {NAVIGATION_RACE, JudgeNavigationRace}, {PIZZA_DELIVERY, JudgePizzaDelivery},
};

} // namespace

const ContestKind* FindContestKind(wire::GameplayEventType type) {
    const auto found = std::ranges::find(kinds, type, &ContestKind::type);
    return found == std::end(kinds) ? nullptr : found;
}

int ReachableKilometres(int seconds) {
    return static_cast<int>((seconds + clockAllowance) * topSpeed / 1000);
}

} // namespace server
