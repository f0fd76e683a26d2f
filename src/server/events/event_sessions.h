#pragma once

#include "server/api/call.h"
#include "wire/events/event_session.h"

/// Runs of the city's events, free ride included, timed by the server. A player may have several open. A run is
/// started, then either aborted, or stopped and later rewarded, each once. What a run earns is worked out here
/// from its result and its length; the game's word is taken only within those bounds.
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
Json RewardEvent(Call& call, const EventReward& session);

} // namespace server
