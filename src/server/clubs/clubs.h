#pragma once

#include "server/api/call.h"
#include "wire/clubs/club_data.h"
#include "wire/clubs/club_invite.h"
#include "wire/clubs/club_search.h"

/// Clubs and their members. A club always has exactly one owner, and a player is in at most one club.
namespace server {

using ClubRole = wire::ClubMemberRole;
using wire::ClubMember;
using Club = wire::ClubData<ClubMember>;
using wire::ClubSearch;
using ClubSummary = wire::ClubAndMembersCountDTO;
using PlayerInClub = wire::UIDAndClubName;

struct Membership {
    std::string club;
    ClubRole role;
};

std::optional<Membership> MembershipOf(Call& call, const std::string& player);
/// The club of which the caller is the owner or an admin.
std::optional<std::string> ManagedClub(Call& call);
bool ShareClub(Call& call, const std::string& a, const std::string& b);
/// Tells the members, then adds the caller. Refuses when the club is full or the caller has one.
void JoinClub(Call& call, const std::string& club, ClubRole role);
/// Ends the caller's membership, if any, and drops the invitations to the caller.
void WithdrawFromClubs(Call& call);

std::vector<ClubSummary> SearchClubs(Call& call, const ClubSearch& search);
Club GetClub(Call& call, const std::string& name);
bool IsClubNameAvailable(Call& call, const std::string& name);
void CreateClub(Call& call, const std::string& name);

ClubMember GetMyClubRole(Call& call);
/// An owner is succeeded by the oldest admin, or else the oldest member. The last to leave dissolves the club.
void LeaveClub(Call& call);
void DeleteClub(Call& call);
void PassClubToRandomMember(Call& call, const std::string& name);
/// A text that is too long is cut.
void DescribeClub(Call& call, const std::string& description);
/// The owner and admins kick plain members only.
void KickMember(Call& call, const PlayerInClub& request);
/// Only the owner can name a new owner, and becomes an admin by it.
void SetMemberRole(Call& call, const ClubMember& member);

} // namespace server
