#include "server/events/event_sessions.h"

#include "engine/base/random.h"
#include "server/progress/stats.h"
#include "server/vehicles/garage.h"

namespace server {
namespace {

constexpr std::chrono::hours sessionLifetime{24};
constexpr int sessionsKept = 32; // for each player
constexpr int topSpeed = 500;    // km/h
/// A car also reports what it drove in aborted sessions before this one.
constexpr int distanceAllowance = 25; // km

struct OpenSession {
    GameplayEventType type;
    DateTime startedAt;
};

/// Of what the car says about itself only the distance is believed, and only as far as it can have come.
void CountDrive(Call& call, wire::CurrentVehicleStats report, const OpenSession& session) {
    const std::string vin = report.vin.ToString();
    if (!IsMyVehicle(call, vin))
        return;
    const int seconds = std::max(0, static_cast<int>(engine::ToSeconds(call.now - session.startedAt)));
    const int reach = seconds * topSpeed / 3600 + distanceAllowance;
    const int distance = std::clamp(report.stats[Stat::VehicleDrivenDistance].statValue, 0, reach);

    AddToVehicleStat(call, vin, call.player, Stat::VehicleDrivenDistance, distance);
    AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedTime, seconds);
    if (session.type != GameplayEventType::FREE_RIDE)
        AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedEvents, 1);
}

} // namespace

EventSession StartEvent(Call& call, const EventStart& request) {
    Require(request.type != GameplayEventType::NONE && engine::IsEnumerator(request.type));
    const std::string id = engine::NewGuid();
    const std::string sign = engine::NewGuid();
    call.db.Run("INSERT INTO event_sessions VALUES (?, ?, ?, ?, ?, NULL)", id, call.player, request.type, sign,
                call.now);
    call.db.Run("DELETE FROM event_sessions WHERE rowid IN"
                " (SELECT rowid FROM event_sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                call.player, sessionsKept);
    return {id, request.type, sign};
}

void StopEvent(Call& call, const EventResult& result) {
    const OpenSession session = Require(call.db.Find<OpenSession>(
        "UPDATE event_sessions SET stopped_at = ? WHERE id = ? AND player = ? AND stopped_at IS NULL"
        " RETURNING type, started_at",
        call.now, result.id.value_or(""), call.player));
    Require(call.now - session.startedAt < sessionLifetime);
    const Json* report = result.params ? result.params->Find(wire::vehicleStatsParameter) : nullptr;
    if (report && report->IsText())
        CountDrive(call, ReadRequest<wire::CurrentVehicleStats>(report->AsText()), session);
}

void AbortEvent(Call& call, const EventSession& session) {
    Require(call.db.Run("DELETE FROM event_sessions WHERE id = ? AND player = ? AND stopped_at IS NULL",
                        session.id.value_or(""), call.player));
}

} // namespace server
