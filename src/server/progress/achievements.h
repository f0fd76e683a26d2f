#pragma once

#include "server/api/call.h"

/// When each achievement was unlocked. The game decides that, which is safe because none carries a reward.
namespace server {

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

struct AchievementSave {
    AchievementID id{};
    DateTime unlockedOn;
    DateTime rewardedOn; ///< always the first date, which stands for never

    void Describe(Fields& fields) {
        fields("id", id);
        fields("rewardedOn", rewardedOn);
        fields("unlockedOn", unlockedOn);
    }
};

struct AchievementSaves {
    std::vector<AchievementSave> achievements;
    std::string player;

    void Describe(Fields& fields) {
        fields("achievements", achievements);
        fields("UID", player);
    }
};

AchievementSaves GetMyAchievements(Call& call, const std::string& unused);
/// A repeat keeps the first date.
void UnlockAchievement(Call& call, const std::string& name);

} // namespace server
