#pragma once

#include "wire/prelude.h"

/// The results that contests hand in when their session stops, as the text of the stop's result parameter. The
/// server reads them to settle what the run has earned.
namespace wire {

/// The result of a hopping contest. The stake is settled by the server when the session stops.
struct HoppingResult {
    int opponentName = 0;
    bool playerWin = false;
    int rounds = 0;
    int betMoneyAmount = 0;

    void Describe(Fields& fields);
};

/// The most that a hopping contest may be played for.
inline constexpr int hoppingMaxBet = 1500;

/// The result of a race through gates against the clock.
struct CheckpointRaceResult {
    bool isPlayerWin = false;
    std::string looseReason; ///< empty on a win
    float raceTime = 0;      ///< seconds

    void Describe(Fields& fields);
};

/// The result of a contest that is judged by points, such as the race from marker to marker.
struct NavigationRaceResult {
    int score = 0;

    void Describe(Fields& fields);
};

} // namespace wire
