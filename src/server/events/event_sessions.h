#pragma once

#include "server/api/call.h"
#include "wire/events/event_session.h"
#include "wire/wallet/wallet.h"

/// Runs of the city's events, free ride included, timed by the server. A run is started, then either aborted, or
/// stopped and later rewarded, each once. A player drives one car, so a start ends the run that was open, which can
/// then no longer be stopped or paid. What a run earns is worked out from its result and its length by the judging
/// of its kind (`contest_kinds.h`); the game's word is taken only within those bounds.
namespace server {

using wire::EventResult;
using wire::EventReward;
using wire::EventSession;
using wire::EventStart;
using wire::GameplayEventType;

EventSession StartEvent(Call& call, const EventStart& request);
void StopEvent(Call& call, const EventResult& result);
void AbortEvent(Call& call, const EventSession& session);
/// The amounts by currency, with a stake won or lost at the stop counted in the money. Refused for a session that
/// is not the caller's, has a wrong signature, is not stopped, or was rewarded before.
wire::Wallet RewardEvent(Call& call, const EventReward& session);
/// What the player's latest stopped run of that kind puts on its leaderboard, as its judging accepted it, taken
/// once. None when that run earned no place, or has given it already.
std::optional<int64_t> TakeBoardScore(Call& call, GameplayEventType type);

} // namespace server
