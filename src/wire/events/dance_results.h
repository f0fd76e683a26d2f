#pragma once

#include "wire/prelude.h"

namespace wire {

/// What a dance hands in when it ends, as the session's "data": both percents, and the score with the open chain
/// banked.
struct GameEventDanceResult {
    float accuracy = 0; ///< average precision of the presses, percent
    float hit = 0;      ///< share of the targets that were hit, percent
    float score = 0;

    int64_t Score() const { return static_cast<int64_t>(score); }

    void Describe(Fields& fields);
};

/// What the repeater hands in when it ends. The score is the wave reached times the moves repeated.
struct GameEventRepeaterResult {
    int completedWaves = 0; ///< the wave in which the game ended
    int correctMoves = 0;
    float playTime = 0; ///< seconds
    int64_t Score = 0;

    int64_t CalculateScore() const { return static_cast<int64_t>(completedWaves) * correctMoves; }

    void Describe(Fields& fields);
};

} // namespace wire
