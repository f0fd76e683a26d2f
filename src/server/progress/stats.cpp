/*
 * Keeps counters as rows of subject, stat and value, with players and cars in the same table.
 * AddToStat adds to a counter and RaiseStat keeps a record, and the functions for cars and play
 * time are built on them. Reading goes through ReadSheet, which shows 0 for a counter that has no
 * row yet.
 */
#include "server/progress/stats.h"

namespace server {
namespace {

constexpr size_t mostVehiclesAsked = 100;

struct Counter {
    Stat stat;
    int value;
};

/// A car's sheet lists only what a car counts; a player's lists everything, the car counters at their totals.
StatSheet ReadSheet(Call& call, const std::string& subject, bool isVehicle) {
    StatSheet sheet{subject};
    for (const Stat stat : EnumValues(Stat{}))
        if (!isVehicle || wire::Stats::IsVehicleStat(stat))
            sheet.statistics[stat] = 0;
    for (const auto [stat, value] : call.db.All<Counter>("SELECT stat, value FROM stats WHERE subject = ?", subject))
        sheet.statistics[stat] = value;
    return sheet;
}

} // namespace

void AddToStat(Call& call, const std::string& subject, Stat stat, int amount) {
    // SQLite adds in 64 bits, so the sum is cut to the largest `int` before it could overflow. A
    // counter at 5 with -8 added becomes 0, and a first amount below 0 is stored as 0.
    call.db.Run("INSERT INTO stats VALUES (?1, ?2, max(?3, 0))"
                " ON CONFLICT DO UPDATE SET value = min(max(value + ?3, 0), ?4)",
                subject, stat, amount, std::numeric_limits<int>::max());
}

void RaiseStat(Call& call, const std::string& subject, Stat stat, int value) {
    call.db.Run("INSERT INTO stats VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = max(value, ?3)", subject, stat,
                value);
}

void ForgetStats(Call& call, const std::string& subject) {
    call.db.Run("DELETE FROM stats WHERE subject = ?", subject);
}

void AddToVehicleStat(Call& call, const std::string& vin, const std::string& owner, Stat stat, int amount) {
    AddToStat(call, vin, stat, amount);
    AddToStat(call, owner, stat, amount);
}

void AddPlayTime(Call& call, int seconds) {
    // Days are counted from a Monday, so the remainder by 7 is the day of the week, with Monday as
    // 0. Day 10 has remainder 3, a Thursday, and its Monday is day 7.
    const int64_t day = (call.now - DateTime()) / std::chrono::days(1);
    const int64_t monday = day - day % 7; // the year 1 began on one
    // With earlier weeks gone, the sum below needs no range of days.
    call.db.Run("DELETE FROM play_days WHERE player = ? AND day < ?", call.player, monday);
    // Returns the day's total after the addition: 600 stored and 30 more give 630.
    const int today = call.db.One<int>(
        "INSERT INTO play_days VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET seconds = seconds + ?3 RETURNING seconds",
        call.player, day, seconds);
    // Has to follow the insert, so that today's new seconds are in the sum.
    const int thisWeek = call.db.One<int>("SELECT sum(seconds) FROM play_days WHERE player = ?", call.player);

    AddToStat(call, call.player, Stat::PlayerPlayTime, seconds);
    // The records are raised with the running totals at each call, so nothing needs doing when a
    // day or a week ends.
    RaiseStat(call, call.player, Stat::PlayerMaxPlayedTimeInOneDay, today);
    RaiseStat(call, call.player, Stat::PlayerMaxPlayedTimeInOneWeek, thisWeek);
}

StatSheet GetPlayerStats(Call& call, const std::string& player) {
    return ReadSheet(call, player.empty() ? call.player : player, false);
}

std::vector<StatSheet> GetVehicleStats(Call& call, const std::vector<std::string>& vins) {
    Require(vins.size() <= mostVehiclesAsked);
    std::vector<StatSheet> sheets;
    // The result can be shorter than the request, so a sheet is matched to its car by its subject,
    // not by its position.
    for (const std::string& vin : vins)
        if (call.db.Has("SELECT 1 FROM vehicles WHERE vin = ?", vin))
            sheets.push_back(ReadSheet(call, vin, true));
    return sheets;
}

} // namespace server
