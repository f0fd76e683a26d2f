/*
 * Keeps two tables of directed pairs, `follows` and `blocks`, and builds a player's lists from
 * them. Friendship is not stored: it is read as two `follows` rows in opposite directions. The
 * functions that write act for the caller, and Follow asks `blocks` first, so a block both ends a
 * following and prevents a new one.
 */
#include "server/followers/followers.h"

#include "server/accounts/accounts.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"

namespace server {

bool AreFriends(Call& call, const std::string& a, const std::string& b) {
    constexpr Sql follows = "SELECT 1 FROM follows WHERE follower = ? AND followed = ?";
    return call.db.Has(follows, a, b) && call.db.Has(follows, b, a);
}

bool HasBlocked(Call& call, const std::string& player, const std::string& other) {
    return call.db.Has("SELECT 1 FROM blocks WHERE player = ? AND blocked = ?", player, other);
}

Followers GetMyFollowers(Call& call) {
    return GetFollowers(call, call.player);
}

Followers GetFollowers(Call& call, const std::string& player) {
    Followers record{.uid = player, .lastmod = call.now};
    record.followers = call.db.All<wire::UID>("SELECT follower FROM follows WHERE followed = ? ORDER BY rowid", player);
    record.following = call.db.All<wire::UID>("SELECT followed FROM follows WHERE follower = ? ORDER BY rowid", player);
    // Whom a player has blocked is shown to that player alone; for another player's record the
    // field stays unset.
    if (player == call.player)
        record.blocked = call.db.All<wire::UID>("SELECT blocked FROM blocks WHERE player = ? ORDER BY rowid", player);
    return record;
}

Followers QueryFollowers(Call& call, const FollowersQuery& query) {
    return GetFollowers(call, query.uid.ToString());
}

void Follow(Call& call, const std::string& player) {
    // The target comes first in HasBlocked: what counts is whether they have blocked the caller. A
    // caller may still follow somebody whom they have blocked themselves.
    Require(player != call.player && HasAccount(call, player) && !HasBlocked(call, player, call.player));
    // A pair that is there already changes no row, so it does not reach the notification.
    if (call.db.Run("INSERT OR IGNORE INTO follows VALUES (?, ?)", call.player, player))
        NotifyOnce(call, player, NotificationType::FOLLOWERS_NEW_FOLLOWER, {{"nick", NicknameOf(call, call.player)}});
}

void Unfollow(Call& call, const std::string& player) {
    call.db.Run("DELETE FROM follows WHERE follower = ? AND followed = ?", call.player, player);
}

void Block(Call& call, const std::string& player) {
    Require(player != call.player && HasAccount(call, player));
    call.db.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", call.player, player);
    // The arguments are swapped against the insert above, because here the blocked player is the
    // follower. The caller's own following of them stays.
    call.db.Run("DELETE FROM follows WHERE follower = ? AND followed = ?", player, call.player);
    call.db.Run("DELETE FROM club_invites WHERE player = ? AND inviter = ?", call.player, player);
}

void Unblock(Call& call, const std::string& player) {
    call.db.Run("DELETE FROM blocks WHERE player = ? AND blocked = ?", call.player, player);
}

} // namespace server
