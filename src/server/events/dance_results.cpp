/*
 * Checks dance results against what the session's seconds allow, then turns the score into a share
 * from 0 to 1. Each function refuses impossible input before it computes the share, and both grant
 * the clock allowance on top of the measured time.
 */
#include "server/events/dance_results.h"

#include "server/api/call.h"
#include "server/events/contest_kinds.h"

#include <cmath>

namespace server {
namespace {

constexpr double leastBetweenTargets = 0.2; // seconds, as the beats come
constexpr int pointsPerHit = 5;
constexpr int classicHighestMultiplier = 51;
constexpr int showHighestMultiplier = 6;
constexpr double countdown = 2.9;    // seconds before the bot shows a wave
constexpr double showingPerMove = 1; // seconds

bool IsPercent(float value) {
    return std::isfinite(value) && value >= 0 && value <= 100;
}

// A full score of zero or less counts as 1, which avoids dividing by zero.
float Share(double score, int fullScore) {
    return static_cast<float>(std::min(1.0, score / std::max(fullScore, 1)));
}

} // namespace

float DanceShare(wire::GameplayEventType type, const wire::GameEventDanceResult& result, int seconds, int fullScore) {
    Require(IsPercent(result.accuracy) && IsPercent(result.hit) && std::isfinite(result.score) && result.score >= 0);
    const int multiplier =
        type == wire::GameplayEventType::CLASSIC_DANCE ? classicHighestMultiplier : showHighestMultiplier;
    // For 60 seconds this gives 65 / 0.2 + 1 = 326 targets, so a classic dance may score at most
    // 326 * 5 * 51 = 83130.
    const double targets = (seconds + clockAllowance) / leastBetweenTargets + 1;
    Require(result.score <= targets * pointsPerHit * multiplier);
    return Share(result.score, fullScore);
}

float RepeaterShare(const wire::GameEventRepeaterResult& result, int seconds, int fullScore) {
    const int64_t wave = result.completedWaves;
    Require(wave >= 1 && wave < 10'000 && result.correctMoves >= 0);
    // The waves before the last were repeated whole, and the last was not.
    const int64_t before = (wave - 1) * wave / 2;
    // At wave 4 the earlier waves hold 1 + 2 + 3 = 6 moves, so 6 to 9 are accepted.
    Require(result.correctMoves >= before && result.correctMoves < before + wave);
    Require(result.Score == result.CalculateScore());
    Require(std::isfinite(result.playTime) && result.playTime >= 0 && result.playTime <= seconds + clockAllowance);
    // Wave 4 needs at least 3 * 2.9 + 6 * 1 = 14.7 seconds.
    const double shortest = static_cast<double>(wave - 1) * countdown + static_cast<double>(before) * showingPerMove;
    Require(seconds + clockAllowance >= shortest);
    return Share(static_cast<double>(result.Score), fullScore);
}

} // namespace server
