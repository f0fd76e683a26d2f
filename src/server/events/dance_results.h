#pragma once

#include "wire/events/dance_results.h"
#include "wire/events/event_session.h"

/// What the server believes of a dance's result. A result that no dance of that length could have reached is
/// refused; what is believed is given as a share of the points that earn the full reward.
namespace server {

/// The classic dance's multiplier can reach 51, the show dance's 6.
float DanceShare(wire::GameplayEventType type, const wire::GameEventDanceResult& result, int seconds, int fullScore);
/// The moves must add up to the wave, and the waves must fit in the time, each with its countdown and the bot's
/// showing. The score is worked out again.
float RepeaterShare(const wire::GameEventRepeaterResult& result, int seconds, int fullScore);

} // namespace server
