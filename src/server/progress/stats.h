#pragma once

#include "server/api/call.h"

/// The counters of players and of cars.
namespace server {

/// In the order that screens show them. Distances are in kilometres, times in seconds and cars' prices in gold.
enum class Stat {
    VehicleDrivenDistance = 1714786590,
    VehiclePlayedTime = 79929068,
    VehicleEventsWin = -830358007,
    VehicleEventsLosses = 2051337875,
    VehiclePlayedEvents = 2113525982,
    VehicleReceivedStarsForVehicle = 1626945989,
    VehicleSpendOnTuning = 527810978,
    PlayerPlayTime = 644052387,
    PlayerMaxPlayedTimeInOneWeek = -679069174,
    PlayerMaxPlayedTimeInOneDay = 843788797,
    PlayerBuyedVehicles = -271290024,
    PlayerReceivedStarsForVehicles = 1653560317,
    PlayerSentStarsForVehicles = 817089881,
    PlayerMaxBuyedVehiclePrice = 2146804161,
    PlayerMaxSelledVehiclePrice = 334835322,
    PlayerGoldSpent = -1588919399,
    PlayerGoldEarned = 138764200,
    PlayerMoneySpent = 1797588853,
    PlayerGoldBuyed = 823139261,
    PlayerMoneyEarned = 1433058491,
    PlayerXpEarned = -48758756,
    PlayerGarageUpgrades = -2107423865,
    PlayerTaxesPayed = -713602170,
    PlayerTradeBidsMaked = 357942255,
    PlayerBuyVehiclesFromAuction = -2144984226,
    PlayerBuyVehiclesFromTradeBuyNow = 773137335,
    PlayerSoldVehiclesOnAuction = 1747380316,
    PlayerGoldSpentOnAuction = -384172849,
    PlayerGoldEarnedOnAuction = 1215905338,
    PlayerFastestTimeToSellVehicleOnAuction = 290518515,
};

constexpr auto EnumValues(Stat) {
    using enum Stat;
    return std::array{VehicleDrivenDistance,
                      VehiclePlayedTime,
                      VehicleEventsWin,
                      VehicleEventsLosses,
                      VehiclePlayedEvents,
                      VehicleReceivedStarsForVehicle,
                      VehicleSpendOnTuning,
                      PlayerPlayTime,
                      PlayerMaxPlayedTimeInOneWeek,
                      PlayerMaxPlayedTimeInOneDay,
                      PlayerBuyedVehicles,
                      PlayerReceivedStarsForVehicles,
                      PlayerSentStarsForVehicles,
                      PlayerMaxBuyedVehiclePrice,
                      PlayerMaxSelledVehiclePrice,
                      PlayerGoldSpent,
                      PlayerGoldEarned,
                      PlayerMoneySpent,
                      PlayerGoldBuyed,
                      PlayerMoneyEarned,
                      PlayerXpEarned,
                      PlayerGarageUpgrades,
                      PlayerTaxesPayed,
                      PlayerTradeBidsMaked,
                      PlayerBuyVehiclesFromAuction,
                      PlayerBuyVehiclesFromTradeBuyNow,
                      PlayerSoldVehiclesOnAuction,
                      PlayerGoldSpentOnAuction,
                      PlayerGoldEarnedOnAuction,
                      PlayerFastestTimeToSellVehicleOnAuction};
}

struct StatSheet {
    std::string subject;
    engine::OrderedMap<Stat, int> stats;

    void Describe(Fields& fields) {
        fields("id", subject);
        fields("stats", stats);
    }
};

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
