#pragma once

#include "server/api/call.h"
#include "wire/progress/stat_sheet.h"

/// The counters of players and of cars.
namespace server {

using Stat = wire::Stats::ID;
using wire::StatSheet;

// The subject is a player or a VIN. A counter stays between 0 and the largest `int`.
void AddToStat(Call& call, const std::string& subject, Stat stat, int amount);
/// For a record: keeps the higher value.
void RaiseStat(Call& call, const std::string& subject, Stat stat, int value);
void ForgetStats(Call& call, const std::string& subject);
/// Counts for the car and towards its owner's total over all cars, which achievements read.
void AddToVehicleStat(Call& call, const std::string& vin, const std::string& owner, Stat stat, int amount);
/// Counts towards the caller's total, best day and best week.
void AddPlayTime(Call& call, int seconds);

/// The caller's when no player is named.
StatSheet GetPlayerStats(Call& call, const std::string& player);
/// Unknown cars are left out.
std::vector<StatSheet> GetVehicleStats(Call& call, const std::vector<std::string>& vins);

} // namespace server
