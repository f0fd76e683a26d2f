/*
 * Names the keys of the two dance results.
 */
#include "wire/events/dance_results.h"

namespace wire {

void GameEventDanceResult::Describe(Fields& fields) {
    fields("accuracy", accuracy);
    fields("hit", hit);
    fields("score", score);
    // The fraction is cut off, so a score of 87.9 gives 87 here.
    fields.Derived("Score", Json(Score()));
}

void GameEventRepeaterResult::Describe(Fields& fields) {
    fields("waveNumber", completedWaves);
    fields("Moves", correctMoves);
    fields("playTime", playTime);
    // The stored member; CalculateScore is not consulted here.
    fields("score", Score);
}

} // namespace wire
