#pragma once

#include "game/events/dance/show_dance_game.h"

namespace game {

/// The timings of the classic dance's lane. The beat source listens ahead by the time an item takes from the start
/// of its lane to the centre mark, so that an item crosses the mark when its beat is heard.
struct ClassicDanceConfig {
    float animationDurationMove = 4; ///< seconds from the start of the lane to its end
    float animationPushDurationMove = 1;
    float itemMaxScale = 1.07f; ///< a tapped item's precision is its size against this
    float textPercentsShowDuration = 1;
    float predictionTimeSpawn = 2; ///< seconds ahead of the song: half the lane, where the mark stands
    float spawnDelay = 0.2f;
    int chainLenghtForMultiplier = 10;
    int maxMultiplerLevel = 50;
    float colorIndicationDuration = 0.45f;
    Color indicatorColorGood{0.36f, 0.86f, 0.45f, 1};
    Color indicatorColorWrong{0.93f, 0.3f, 0.3f, 1};
};

/// The score of a classic dance. Good presses build a chain, which a wrong press, an item that runs off its lane, or
/// the end banks times the multiplier; every `chainLenghtForMultiplier` good presses raise the multiplier.
class ClassicDanceGame {
public:
    explicit ClassicDanceGame(const ClassicDanceConfig& config) : config(config) {}

    void OnSpawned() { ++spawnedItemsCount; }
    /// A judged press: 0 or below is a wrong one, which banks the chain.
    void Hit(int percent);
    /// Banks the chain and starts a new one at multiplier 1.
    void Miss();
    void RefreshHitPercent();
    /// Banks the open chain. The counts are final, so the hit share is worked out once more.
    GameEventDanceResult Finish();

    int temporaryScore = 0;
    int score = 0;
    int multiplerLevel = 1;
    int chainHitsCount = 0;
    int hitsCount = 0;
    int spawnedItemsCount = 0;
    std::vector<int> hitsAccuracy; ///< of every judged press, 0 for a wrong one
    float accuracy = 0;
    float percentsOfHits = 0;

private:
    const ClassicDanceConfig config;
};

} // namespace game
