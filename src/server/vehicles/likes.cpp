/*
 * Turns one request into either a new star or the removal of an old one, then moves the counters
 * of the giver, the owner and the car by the same step. The list of recent likes is read straight
 * from the `likes` rows.
 */
#include "server/vehicles/likes.h"

#include "server/followers/followers.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"
#include "server/progress/stats.h"
#include "server/vehicles/garage.h"

namespace server {
namespace {

constexpr int lastLikedCount = 20;
// Bounds the work of the list. If these likes fall on fewer than 20 public cars, the list is
// shorter.
constexpr int likesLookedAt = 500;

} // namespace

void ToggleLike(Call& call, const std::string& vin) {
    const std::string owner = OwnerOf(call, vin);
    Require(owner != call.player);
    // The delete is also the test: a removed row means that the star existed and is now taken
    // back.
    const bool takenBack = call.db.Run("DELETE FROM likes WHERE vin = ? AND player = ?", vin, call.player);
    // A blocked player can still take back an old star.
    Require(takenBack || !HasBlocked(call, owner, call.player));
    if (!takenBack) {
        call.db.Run("INSERT INTO likes VALUES (?, ?, ?)", vin, call.player, call.now);
        const std::string car = call.db.One<std::string>(
            "SELECT CASE name WHEN '' THEN model ELSE name END FROM vehicles WHERE vin = ?", vin);
        NotifyOnce(call, owner, NotificationType::VEHICLE_LIKED,
                   {{"nick", NicknameOf(call, call.player)}, {"car", car}, {"vin", vin}});
    }

    const int change = takenBack ? -1 : 1;
    AddToStat(call, call.player, Stat::PlayerSentStarsForVehicles, change);
    AddToStat(call, owner, Stat::PlayerReceivedStarsForVehicles, change);
    AddToVehicleStat(call, vin, owner, Stat::VehicleReceivedStarsForVehicle, change);
}

std::vector<LikedVehicle> ListLastLiked(Call& call) {
    return call.db.All<LikedVehicle>(
        "SELECT vin, owner, max(liked_at) AS latest FROM (SELECT * FROM likes ORDER BY rowid DESC LIMIT ?)"
        " JOIN vehicles USING (vin) WHERE NOT private GROUP BY vin ORDER BY latest DESC LIMIT ?",
        likesLookedAt, lastLikedCount);
}

} // namespace server
