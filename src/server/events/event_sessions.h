#pragma once

#include "server/api/call.h"
#include "wire/events/event_session.h"

/// Runs of the city's events, free ride included, timed by the server. A player may have several open.
namespace server {

using wire::EventResult;
using wire::EventSession;
using wire::EventStart;
using wire::GameplayEventType;

EventSession StartEvent(Call& call, const EventStart& request);
void StopEvent(Call& call, const EventResult& result);
void AbortEvent(Call& call, const EventSession& session);

} // namespace server
