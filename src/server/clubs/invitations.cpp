#include "server/clubs/invitations.h"

#include "server/accounts/accounts.h"
#include "server/followers/followers.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"

namespace server {
namespace {

/// Removes the invitation, and gives the club's name as the club spells it.
std::string TakeInvite(Call& call, const std::string& player, const std::string& club) {
    return Require(call.db.Find<std::string>("DELETE FROM club_invites WHERE player = ? AND club = ? RETURNING club",
                                             player, club));
}

} // namespace

std::vector<ClubInvite> ListInvitesToMe(Call& call) {
    return call.db.All<ClubInvite>(
        "SELECT player, club, inviter, invited_at FROM club_invites WHERE player = ? ORDER BY rowid", call.player);
}

void AcceptInvite(Call& call, const PlayerInClub& invite) {
    const std::string club = TakeInvite(call, call.player, invite.clubName);
    JoinClub(call, club, ClubRole::MEMBER);
    Notify(call, call.player, NotificationType::CLUB_JOIN_YOUR_REQUEST_ACCEPTED, {{"club", club}});
}

void RejectInvite(Call& call, const PlayerInClub& invite) {
    Require(invite.uid.ToString() == call.player);
    TakeInvite(call, call.player, invite.clubName);
}

std::vector<ClubInvite> ListInvitesOfMyClub(Call& call) {
    return call.db.All<ClubInvite>(
        "SELECT player, club, inviter, invited_at FROM club_invites WHERE club = ? ORDER BY rowid",
        ManagedClub(call).value_or(""));
}

void InvitePlayer(Call& call, const std::string& player) {
    const std::string club = Require(ManagedClub(call));
    Require(HasAccount(call, player) && !MembershipOf(call, player) && !HasBlocked(call, player, call.player));
    Require(call.db.Run("INSERT OR IGNORE INTO club_invites VALUES (?, ?, ?, ?)", player, club, call.player, call.now));
    Notify(call, player, NotificationType::CLUB_INVITED_RECEIVED,
           {{"nick", NicknameOf(call, call.player)}, {"club", club}});
}

void WithdrawInvite(Call& call, const PlayerInClub& invite) {
    Require(TakeInvite(call, invite.uid.ToString(), invite.clubName) == Require(ManagedClub(call)));
}

} // namespace server
