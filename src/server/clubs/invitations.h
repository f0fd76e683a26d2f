#pragma once

#include "server/clubs/clubs.h"

/// The way into a club: its owner or an admin invites, and the player answers.
namespace server {

using wire::ClubInvite;

std::vector<ClubInvite> ListInvitesToMe(Call& call);
void AcceptInvite(Call& call, const PlayerInClub& invite);
void RejectInvite(Call& call, const PlayerInClub& invite);

/// Empty unless the caller manages a club.
std::vector<ClubInvite> ListInvitesOfMyClub(Call& call);
void InvitePlayer(Call& call, const std::string& player);
void WithdrawInvite(Call& call, const PlayerInClub& invite);

} // namespace server
