#pragma once

#include <array>

namespace game {

/// The server knows achievements by these numbers and by these names.
enum class AchievementID {
    VehicleFirstPurchased = 89125619,
    FirstGoldPurchase = -1627950634,
    UpgradeGarage = -946896917,
    Win10Events = -1391461907,
    Reached1000kmDistance = 1241027826,
    BackToRoots = -439219665,
    Drive10kmDistance = -876526820,
    Drive100kmDistance = -1949943656,
    Like100Vehicles = -993407804,
    Receive100Likes = -277758212,
    FirstAuctionSale = -2071436861,
    Auctioneer = 1544757093,
};

constexpr auto EnumValues(AchievementID) {
    using enum AchievementID;
    return std::array{VehicleFirstPurchased, FirstGoldPurchase, UpgradeGarage,     Win10Events,
                      Reached1000kmDistance, BackToRoots,       Drive10kmDistance, Drive100kmDistance,
                      Like100Vehicles,       Receive100Likes,   FirstAuctionSale,  Auctioneer};
}

} // namespace game
