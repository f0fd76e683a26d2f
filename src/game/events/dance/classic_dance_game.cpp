/*
 * Keeps the score of a classic dance. Good presses gather points in `temporaryScore`, which reach
 * `score` only when Miss or Finish multiplies them by the level reached.
 */
#include "game/events/dance/classic_dance_game.h"

#include <numeric>

namespace game {

void ClassicDanceGame::Hit(int percent) {
    if (percent <= 0) {
        Miss();
    } else {
        temporaryScore += 5;
        ++chainHitsCount;
        ++hitsCount;
    }
    hitsAccuracy.push_back(std::max(percent, 0));
    accuracy = static_cast<float>(std::accumulate(hitsAccuracy.begin(), hitsAccuracy.end(), 0.0) /
                                  static_cast<double>(hitsAccuracy.size()));
    // The level applies to the whole chain, earlier presses included: with a chain length of 10,
    // ten good presses make 50 points and level 2, so a miss then banks 100.
    if (chainHitsCount >= config.chainLenghtForMultiplier && multiplerLevel <= config.maxMultiplerLevel) {
        ++multiplerLevel;
        chainHitsCount = 0;
    }
}

void ClassicDanceGame::Miss() {
    score += temporaryScore * multiplerLevel;
    temporaryScore = 0;
    chainHitsCount = 0;
    multiplerLevel = 1;
}

void ClassicDanceGame::RefreshHitPercent() {
    percentsOfHits = spawnedItemsCount > 0 ? static_cast<float>(hitsCount) / spawnedItemsCount * 100 : 0;
}

GameEventDanceResult ClassicDanceGame::Finish() {
    score += temporaryScore * multiplerLevel;
    temporaryScore = 0;
    RefreshHitPercent();
    return {.accuracy = accuracy, .hit = percentsOfHits, .score = static_cast<float>(score)};
}

} // namespace game
