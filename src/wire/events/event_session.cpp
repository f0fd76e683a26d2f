/*
 * Names the keys of an event's records from start to reward. The id, type and sign of an
 * EventSession appear again in the EventReward that claims its earnings.
 */
#include "wire/events/event_session.h"

namespace wire {

void EventStart::Describe(Fields& fields) {
    fields("type", type);
    fields("parameters", params);
}

void EventSession::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("sign", sign);
}

void EventResult::Describe(Fields& fields) {
    fields("id", id);
    fields("uid", uid);
    fields("type", type);
    fields("endTime", endTime);
    // Key and member differ here, as "parameters" does for params.
    fields("dur", duration);
    fields("parameters", params);
}

} // namespace wire

namespace wire {

void EventReward::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("parameters", params);
    fields("sign", sign);
}

} // namespace wire
