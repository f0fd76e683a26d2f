#pragma once

#include "server/clubs/clubs.h"

/// The way into a club: its owner or an admin invites, and the player answers.
namespace server {

using wire::ClubInvite;

/// Only what a club sent: a player's own requests are not listed.
std::vector<ClubInvite> ListInvitesToMe(Call& call);
/// A player who has no club asks one to let them in. It waits among the club's invitations, with the player as its
/// own inviter, until a manager invites the player, which turns it into an invitation, or withdraws it.
void AskToJoin(Call& call, const std::string& club);
void AcceptInvite(Call& call, const PlayerInClub& invite);
void RejectInvite(Call& call, const PlayerInClub& invite);

/// Empty unless the caller manages a club: both what it sent and what players asked.
std::vector<ClubInvite> ListInvitesOfMyClub(Call& call);
void InvitePlayer(Call& call, const std::string& player);
void WithdrawInvite(Call& call, const PlayerInClub& invite);

} // namespace server
