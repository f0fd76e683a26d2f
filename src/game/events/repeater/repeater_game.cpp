/*
 * Keeps the state of the move-repeating game: StartNewWave draws the moves, Judge checks each
 * press against them, and StopGame and Result close the run.
 */
#include "game/events/repeater/repeater_game.h"

namespace game {

// The first call asks for one move, the third for three. IsGameFinished is not reset, so a
// finished game stays finished.
void RepeaterGame::StartNewWave(Random& random) {
    CompletedWaves = CurrentWave;
    ++CurrentWave;
    RequiredWaveMoves = CurrentWave;
    IsGameStated = true;
    IsCurrentWaveFinished = false;
    currentMove = 0;
    botsMoves.clear();
    // The + 1 brings HOP_LEFT into the draw, as the upper bound is exclusive.
    for (int i = 0; i < RequiredWaveMoves; ++i)
        botsMoves.push_back(DanceMoves{
            random.Range(static_cast<int>(DanceMoves::HOP_FRONT), static_cast<int>(DanceMoves::HOP_LEFT) + 1)});
}

RepeaterGame::Verdict RepeaterGame::Judge(DanceMoves move) {
    if (IsGameFinished || currentMove >= std::ssize(botsMoves))
        return Verdict::Ignored;
    if (move != botsMoves[currentMove]) {
        // Nothing more is judged from here on, also during the moment before the game is called over.
        IsGameFinished = true;
        return Verdict::Wrong;
    }
    ++currentMove;
    ++totalCountCorrectMoves;
    if (currentMove < std::ssize(botsMoves))
        return Verdict::Correct;
    IsCurrentWaveFinished = true;
    return Verdict::WaveComplete;
}

// A wrong move sets only IsGameFinished, so the first StopGame after it still returns true.
bool RepeaterGame::StopGame() {
    const bool wasRunning = IsGameStated;
    IsGameStated = false;
    IsGameFinished = true;
    IsCurrentWaveFinished = true;
    return wasRunning;
}

GameEventRepeaterResult RepeaterGame::Result(float playTime) const {
    GameEventRepeaterResult result{
        .completedWaves = CurrentWave, .correctMoves = totalCountCorrectMoves, .playTime = playTime};
    result.Score = result.CalculateScore();
    return result;
}

} // namespace game
