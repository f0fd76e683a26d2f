#pragma once

#include "engine/base/random.h"
#include "game/core/records/vehicles/dance_moves.h"
#include "game/prelude.h"
#include "wire/events/dance_results.h"

namespace game {

using wire::GameEventRepeaterResult;

/// The rules of the repeater: wave N asks for N moves, each one of the four hops, to be repeated in order. One wrong
/// move ends the game, and so does the end of its time; from then on no press is judged.
class RepeaterGame {
public:
    enum class Verdict {
        Ignored,      ///< the game is over, or no wave is being asked
        Correct,      ///< and more moves of the wave are to come
        WaveComplete, ///< and the next wave has begun
        Wrong,
    };

    /// The next wave, with moves drawn from `random`.
    void StartNewWave(Random& random);
    Verdict Judge(DanceMoves move);
    /// Once only; a timeout and a wrong move together end the game once. False when it had already stopped.
    bool StopGame();
    GameEventRepeaterResult Result(float playTime) const;

    bool IsGameStated = false;
    bool IsGameFinished = false;
    bool IsCurrentWaveFinished = false;
    int CompletedWaves = 0;
    int CurrentWave = 0;
    int RequiredWaveMoves = 0;
    std::vector<DanceMoves> botsMoves; ///< of the current wave
    int currentMove = 0;               ///< the index of the next move to repeat
    int totalCountCorrectMoves = 0;
};

} // namespace game
