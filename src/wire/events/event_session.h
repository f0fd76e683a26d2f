#pragma once

#include "engine/base/ordered_map.h"
#include "wire/events/gameplay_event_type.h"
#include "wire/ids.h"

namespace wire {

/// What an event hands in when it ends, by name.
using EventParameters = engine::OrderedMap<std::string, Json>;

/// The parameter in which a car reports its own counters, as the text of a `VehicleStats`.
inline constexpr char vehicleStatsParameter[] = "vehicle.stats";
/// The parameter that holds the event's own result, as the text of its record in event_results.h.
inline constexpr char resultParameter[] = "data";

/// Opens a session: the request of "game/event/start".
struct EventStart {
    GameplayEventType type{};
    std::optional<EventParameters> params;

    void Describe(Fields& fields);
};

/// One run of an event as the server times it: the answer of "game/event/start", and the request of
/// "game/event/abort", which needs only the id.
struct EventSession {
    std::optional<std::string> id;
    GameplayEventType type{};
    std::optional<std::string> sign;

    void Describe(Fields& fields);
};

/// Closes a session with what the event hands in: the request of "game/event/stop". The server knows the player and
/// keeps the time, so `uid`, `endTime` and `duration` travel empty.
struct EventResult {
    std::optional<std::string> id;
    UID uid;
    GameplayEventType type{};
    DateTime endTime;
    engine::TimeSpan duration{};
    std::optional<EventParameters> params;

    void Describe(Fields& fields);
};

/// Asks for what a stopped session has earned: the request of "game/event/reward". The signature is the session's
/// own secret, told only to its player by the start. The answer is a wallet of the amounts.
struct EventReward {
    std::optional<std::string> id;
    GameplayEventType type{};
    EventParameters params;
    std::optional<std::string> sign;

    void Describe(Fields& fields);
};

} // namespace wire
