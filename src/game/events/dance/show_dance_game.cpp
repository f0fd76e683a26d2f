/*
 * Keeps the score of a show dance: each spawned target enlarges the base of both percentages, hits
 * build a chain of temporary points and a multiplier, and a miss or the end banks that chain.
 */
#include "game/events/dance/show_dance_game.h"

#include "game/ui/formatting/formatters.h"

#include <cmath>

namespace game {

void ShowDanceGame::OnAddTargetToHit() {
    ++spawnedItemsToHitCount;
    CalculateHitPercentageAverage();
}

void ShowDanceGame::AddHit(int hitFactor) {
    // With hits of 80 and 60 out of 4 targets, accuracy is 140 / 4 = 35 and the hit share 50%.
    // Misses add nothing here but weigh through the spawned count.
    hitsPercentSum += hitFactor;
    ++chainHitsCount;
    ++hitsCount;
    CurrentTemporaryScore += 5;
    CalculateAccuracy();
    if (chainHitsCount >= chainLengthMultiplyFactor && CurrentMultiplyFactor <= maxMultiplyFactor) {
        ++CurrentMultiplyFactor;
        chainHitsCount = 0;
    }
}

void ShowDanceGame::OnMiss() {
    // Banked before the reset, which would otherwise wipe the chain and its multiplier.
    Bank();
    CurrentTemporaryScore = 0;
    chainHitsCount = 0;
    CurrentMultiplyFactor = 1;
}

void ShowDanceGame::FinishGame() {
    IsGameStarting = false;
    Bank();
    CalculateHitPercentageAverage();
    CalculateAccuracy();
}

void ShowDanceGame::CalculateHitPercentageAverage() {
    // Guards against dividing by zero before the first target.
    HitsFactor = spawnedItemsToHitCount > 0 ? static_cast<float>(hitsCount) / spawnedItemsToHitCount : 0;
    HitPercentage = static_cast<int>(std::nearbyint(HitsFactor * 100));
}

void ShowDanceGame::CalculateAccuracy() {
    CurrentAccuracyPercent = spawnedItemsToHitCount > 0 ? hitsPercentSum / spawnedItemsToHitCount : 0;
}

GameEventDanceResult ShowDanceGame::Result() const {
    return {.accuracy = static_cast<float>(CurrentAccuracyPercent),
            .hit = static_cast<float>(HitPercentage),
            .score = static_cast<float>(Score)};
}

std::string ShowDanceGame::TimeToEndGameText() const {
    // The clock may end slightly below 0, which is shown as zero.
    return Formatters::FormatTimeMinutesSeconds(std::max(TimeToEndGame, 0.0f));
}

OrderedMap<std::string, std::string> GetDisplayResults(const GameEventDanceResult& result) {
    return {
        {"Score", fmt::format("{:.0f}", result.score)},
        {"Hits", fmt::format("{:.0f}%", result.hit)},
        {"Accuracy", fmt::format("{:.0f}%", result.accuracy)},
    };
}

} // namespace game
