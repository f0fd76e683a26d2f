#pragma once

#include "engine/base/ordered_map.h"
#include "engine/math/color.h"
#include "game/prelude.h"
#include "wire/events/dance_results.h"

namespace game {

using wire::GameEventDanceResult;

/// The timings of the show dance's targets. A target grows to its full size and shrinks away again; the beat source
/// listens ahead by the time it takes to grow, so that a target is largest when its beat is heard.
struct ShowDanceConfig {
    float animationShowItemDuration = 0.5f;       ///< seconds from nothing to full size
    float animationHideItemToMissDuration = 0.5f; ///< seconds back to nothing, and then it is missed
    float animationPushOnItemDuration = 0.2f;     ///< seconds a tapped target takes to fade out
    float predictionTimeSpawn = 0.5f;             ///< seconds ahead of the song
    float spawnDelay = 0.2f;                      ///< seconds, the least between two targets
    float spawnItemPushAnimationScale = 2;
    float spawnItemMaxScale = 1.4f; ///< the full size; a tap's precision is its size against this
};

/// The score of a show dance. Each hit adds to a chain, which a miss or the end banks times its factor; ten hits in a
/// row raise the factor, up to 6.
class ShowDanceGame {
public:
    static constexpr int maxMultiplyFactor = 5;
    static constexpr int chainLengthMultiplyFactor = 10;

    void Start() { IsGameStarting = true; }
    void OnAddTargetToHit();
    /// `hitFactor` is the tap's precision, 0 to 100.
    void AddHit(int hitFactor);
    void OnMiss();
    /// Banks the open chain and works both percents out from the final counts, so that what is handed in holds the
    /// last hits too.
    void FinishGame();
    void CalculateHitPercentageAverage();
    GameEventDanceResult Result() const;
    std::string TimeToEndGameText() const;

    int chainHitsCount = 0;
    int hitsCount = 0;
    int spawnedItemsToHitCount = 0;
    int hitsPercentSum = 0;
    float TimeToEndGame = 0; ///< seconds
    bool IsGameStarting = false;
    int CurrentTemporaryScore = 0;
    int CurrentAccuracyPercent = 0; ///< over every target shown, so a missed one counts as 0
    int Score = 0;
    int CurrentMultiplyFactor = 1;
    float HitsFactor = 0;
    int HitPercentage = 0;

private:
    void CalculateAccuracy();
    void Bank() { Score += CurrentTemporaryScore * CurrentMultiplyFactor; }
};

/// "Score", "Hits" and "Accuracy", as the results show them.
OrderedMap<std::string, std::string> GetDisplayResults(const GameEventDanceResult& result);

} // namespace game
