#include "server/clubs/invitations.h"

#include "server/accounts/accounts.h"
#include "server/followers/followers.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"

namespace server {
namespace {

/// Removes the invitation or request, and gives the club's name as the club spells it.
std::string TakeInvite(Call& call, const std::string& player, const std::string& club) {
    return Require(call.db.Find<std::string>("DELETE FROM club_invites WHERE player = ? AND club = ? RETURNING club",
                                             player, club));
}

/// A request that the player made is no invitation: only a manager's word lets anybody in.
bool IsInvited(Call& call, const std::string& player, const std::string& club) {
    return call.db.Has("SELECT 1 FROM club_invites WHERE player = ? AND club = ? AND inviter != player", player, club);
}

} // namespace

std::vector<ClubInvite> ListInvitesToMe(Call& call) {
    return call.db.All<ClubInvite>(
        "SELECT player, club, inviter, invited_at FROM club_invites WHERE player = ? AND inviter != player"
        " ORDER BY rowid",
        call.player);
}

void AskToJoin(Call& call, const std::string& club) {
    const std::string name = Require(call.db.Find<std::string>("SELECT name FROM clubs WHERE name = ?", club));
    Require(!MembershipOf(call, call.player));
    Require(call.db.Run("INSERT OR IGNORE INTO club_invites VALUES (?, ?, ?, ?)", call.player, name, call.player,
                        call.now));
    // Those who may let the player in hear of it, unless they want nothing from the player.
    for (const std::string& manager : call.db.All<std::string>(
             "SELECT player FROM club_members WHERE club = ? AND role != ? ORDER BY rowid", name, ClubRole::MEMBER))
        if (!HasBlocked(call, manager, call.player))
            Notify(call, manager, NotificationType::CLUB_JOIN_REQUEST_RECEIVED,
                   {{"nick", NicknameOf(call, call.player)}, {"club", name}});
}

void AcceptInvite(Call& call, const PlayerInClub& invite) {
    Require(IsInvited(call, call.player, invite.clubName));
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
    // A request of the player's own becomes the invitation; an invitation already sent stays the only one.
    Require(call.db.Run("INSERT INTO club_invites VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE"
                        " SET inviter = excluded.inviter, invited_at = excluded.invited_at WHERE inviter = player",
                        player, club, call.player, call.now));
    Notify(call, player, NotificationType::CLUB_INVITED_RECEIVED,
           {{"nick", NicknameOf(call, call.player)}, {"club", club}});
}

void WithdrawInvite(Call& call, const PlayerInClub& invite) {
    Require(TakeInvite(call, invite.uid.ToString(), invite.clubName) == Require(ManagedClub(call)));
}

} // namespace server
