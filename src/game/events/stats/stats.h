#pragma once

#include "engine/base/text/enum_name.h"
#include "game/prelude.h"

namespace game {

namespace Stats {

/// The counters that the server keeps for each player and each car. It knows them by these numbers.
enum class ID {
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

constexpr auto EnumValues(ID) {
    using enum ID;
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

/// Such as "Vehicle.DrivenDistance". An error for a number that is no stat.
std::string Label(ID id);

} // namespace Stats

} // namespace game
