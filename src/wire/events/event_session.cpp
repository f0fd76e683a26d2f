#include "wire/events/event_session.h"

namespace wire {

void EventSession::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("parameters", parameters);
    fields("sign", sign);
}

void EventStop::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("parameters", parameters);
}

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
