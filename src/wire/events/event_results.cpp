/*
 * Names the keys under which the hopping, checkpoint and points results travel. The spelling
 * "looseReason" is part of the format, shared with whoever reads it.
 */
#include "wire/events/event_results.h"

namespace wire {

void HoppingResult::Describe(Fields& fields) {
    fields("opponentName", opponentName);
    fields("playerWin", playerWin);
    fields("rounds", rounds);
    fields("betMoneyAmount", betMoneyAmount);
}

void CheckpointRaceResult::Describe(Fields& fields) {
    fields("isPlayerWin", isPlayerWin);
    fields("looseReason", looseReason);
    fields("raceTime", raceTime);
}

void NavigationRaceResult::Describe(Fields& fields) {
    fields("score", score);
}

} // namespace wire
