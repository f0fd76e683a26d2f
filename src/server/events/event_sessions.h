#pragma once

#include "server/api/call.h"

/// Runs of the city's events, free ride included, timed by the server. A player may have several open.
namespace server {

/// Of the game's events, numbered without gaps, those that the server tells apart.
enum class EventType { None = 0, FreeRide = 12, Last = 14 };

struct EventSession {
    std::string id;
    EventType type = EventType::None;
    std::string sign;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("type", type);
        fields("sign", sign);
    }
};

struct EventResult {
    std::string id;
    Json parameters;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("parameters", parameters);
    }
};

EventSession StartEvent(Call& call, const EventSession& request);
void StopEvent(Call& call, const EventResult& result);
void AbortEvent(Call& call, const EventSession& session);

} // namespace server
