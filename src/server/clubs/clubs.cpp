/*
 * Keeps clubs and their members in the tables clubs and club_members, and tells players about the
 * changes. Requests first pass a check of the caller's role, built on MembershipOf, then change
 * the rows, and most then send notifications. Three orders matter: JoinClub tells the members
 * before it adds the caller, LeaveClub removes the caller before it looks for an heir, and
 * DeleteClub tells the members before the club goes. Ownership moves only through LeaveClub and
 * SetMemberRole, which both keep a club with members at one owner.
 */
#include "server/clubs/clubs.h"

#include "server/api/shown_text.h"
#include "server/catalogue/catalogue.h"
#include "server/followers/followers.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"
#include "server/profiles/presence.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

// JoinClub compares the count before the insert, so the tenth member still gets in and the
// eleventh is refused.
constexpr size_t mostMembers = 10;
constexpr size_t longestDescription = 500;

// Rowid order is the order of joining, and LeaveClub depends on it to find the longest-standing
// heir. The third column says whether the player was active recently enough to count as online.
std::vector<ClubMember> MembersOf(Call& call, const std::string& club) {
    return call.db.All<ClubMember>("SELECT player, role, active_at > ? FROM club_members JOIN players ON id = player"
                                   " WHERE club = ? ORDER BY club_members.rowid",
                                   OnlineSince(call), club);
}

// Goes to whoever is in the club at the moment of the call, so callers choose the recipients by
// calling before or after their own change. Members who have blocked the caller are passed over.
void TellMembersOfCaller(Call& call, const std::string& club, NotificationType type) {
    for (const ClubMember& member : MembersOf(call, club))
        if (!HasBlocked(call, member.uid.ToString(), call.player))
            Notify(call, member.uid.ToString(), type, {{"nick", NicknameOf(call, call.player)}, {"club", club}});
}

/// What the caller did to the player's own membership: the player hears of it even after blocking the caller.
void TellMemberFromCaller(Call& call, const std::string& player, NotificationType type, const std::string& club,
                          NotificationParameters more = {}) {
    // Entries in `more` are added to these two, and replace one of the same name.
    NotificationParameters parameters{{"nick", NicknameOf(call, call.player)}, {"club", club}};
    for (auto& [name, value] : more)
        parameters[name] = std::move(value);
    Notify(call, player, type, parameters);
}

// The article is part of the name, so that the result can stand inside a sentence.
std::string RoleName(ClubRole role) {
    switch (role) {
    case ClubRole::OWNER: return "owner";
    case ClubRole::ADMIN: return "an admin";
    default: return "a member";
    }
}

// The player alone identifies the row, since nobody is in two clubs. Permission is not checked
// here: callers do that first.
void WriteRole(Call& call, const std::string& player, ClubRole role) {
    call.db.Run("UPDATE club_members SET role = ? WHERE player = ?", role, player);
}

std::string RequireOwnedClub(Call& call) {
    const Membership mine = Require(MembershipOf(call, call.player));
    Require(mine.role == ClubRole::OWNER);
    return mine.club;
}

/// The caller's club, if the caller may remove that player from it or give them another role.
std::string RequireAuthorityOver(Call& call, const std::string& player) {
    // Three cases are refused besides a caller without a managing role: the caller as their own
    // target, a player of another club, and the owner. An admin does have authority over another
    // admin.
    const std::string club = Require(ManagedClub(call));
    const Membership theirs = Require(MembershipOf(call, player));
    Require(player != call.player && theirs.club == club && theirs.role != ClubRole::OWNER);
    return club;
}

void Dissolve(Call& call, const std::string& club) {
    call.db.Run("DELETE FROM clubs WHERE name = ?", club);
}

} // namespace

std::optional<Membership> MembershipOf(Call& call, const std::string& player) {
    return call.db.Find<Membership>("SELECT club, role FROM club_members WHERE player = ?", player);
}

// Empty both for a player without a club and for a plain member, so a caller that requires a value
// refuses both at once.
std::optional<std::string> ManagedClub(Call& call) {
    const std::optional<Membership> mine = MembershipOf(call, call.player);
    return mine && mine->role != ClubRole::MEMBER ? std::optional(mine->club) : std::nullopt;
}

// The join pairs two membership rows with the same club, so the answer is false when either player
// has none.
bool ShareClub(Call& call, const std::string& a, const std::string& b) {
    return call.db.Has(
        "SELECT 1 FROM club_members a JOIN club_members b USING (club) WHERE a.player = ? AND b.player = ?", a, b);
}

void JoinClub(Call& call, const std::string& club, ClubRole role) {
    Require(!MembershipOf(call, call.player) && MembersOf(call, club).size() < mostMembers);
    // The caller has no row yet and so gets no notice of their own arrival. For a club just
    // founded the list is empty and nobody is told.
    TellMembersOfCaller(call, club, NotificationType::CLUB_JOINED);
    call.db.Run("INSERT INTO club_members VALUES (?, ?, ?)", call.player, club, role);
}

void WithdrawFromClubs(Call& call) {
    // LeaveClub refuses a player who has no club, so it is called only after this check.
    if (MembershipOf(call, call.player))
        LeaveClub(call);
    call.db.Run("DELETE FROM club_invites WHERE player = ?", call.player);
}

// Matches the text anywhere in the name, and instr gives % and _ no special meaning. Ordering by
// name keeps successive pages consistent with each other.
std::vector<ClubSummary> SearchClubs(Call& call, const ClubSearch& search) {
    return call.db.All<ClubSummary>("SELECT name, (SELECT count(*) FROM club_members WHERE club = name) FROM clubs"
                                    " WHERE instr(lower(name), lower(?)) ORDER BY name LIMIT ? OFFSET ?",
                                    search.clubName, pageSize, search.indexFrom);
}

Club GetClub(Call& call, const std::string& name) {
    Club club =
        Require(call.db.Find<Club>("SELECT name, description, founder, founded_at FROM clubs WHERE name = ?", name));
    // Uses the name as stored in the row, not as the request spelled it.
    club.members = MembersOf(call, club.clubName);
    return club;
}

// A badly formed name counts as unavailable, so CreateClub needs no separate check of its form.
bool IsClubNameAvailable(Call& call, const std::string& name) {
    return IsWellFormedName(name) && !call.db.Has("SELECT 1 FROM clubs WHERE name = ?", name);
}

void CreateClub(Call& call, const std::string& name) {
    Require(IsClubNameAvailable(call, name));
    Spend(call, accounts::clubFounding, Currency::Gold, call.catalogue.clubGold);
    call.db.Run("INSERT INTO clubs (name, founder, founded_at) VALUES (?, ?, ?)", name, call.player, call.now);
    // The founder joins by the ordinary way, which also refuses a player who already has a club.
    JoinClub(call, name, ClubRole::OWNER);
    Notify(call, call.player, NotificationType::CLUB_CREATED, {{"club", name}});
}

ClubMember GetMyClubRole(Call& call) {
    const std::vector<ClubMember> members = MembersOf(call, Require(MembershipOf(call, call.player)).club);
    // The membership was required just above, so the search is expected to find the caller and the
    // result is dereferenced directly.
    return *std::ranges::find(members, call.player, &ClubMember::uid);
}

void LeaveClub(Call& call) {
    // Club and role are read before the delete, because both are needed afterwards.
    const Membership mine = Require(MembershipOf(call, call.player));
    call.db.Run("DELETE FROM club_members WHERE player = ?", call.player);
    const std::vector<ClubMember> rest = MembersOf(call, mine.club);
    if (rest.empty())
        return Dissolve(call, mine.club);

    if (mine.role == ClubRole::OWNER) {
        // The list is in order of joining, so the first match is the oldest admin. With a member
        // A, then admins B and C remaining, B inherits; with no admin, A would.
        const auto admin = std::ranges::find(rest, ClubRole::ADMIN, &ClubMember::role);
        const std::string heir = (admin != rest.end() ? *admin : rest.front()).uid.ToString();
        WriteRole(call, heir, ClubRole::OWNER);
        TellMemberFromCaller(call, heir, NotificationType::CLUB_ROLE_CHANGED, mine.club,
                             {{"role", RoleName(ClubRole::OWNER)}});
    }
    TellMembersOfCaller(call, mine.club, NotificationType::CLUB_MEMBER_LEFT);
}

// The members are told while their rows can still be listed. The owner, who asked for it, gets no
// notice.
void DeleteClub(Call& call) {
    const std::string club = RequireOwnedClub(call);
    for (const ClubMember& member : MembersOf(call, club))
        if (member.uid.ToString() != call.player)
            TellMemberFromCaller(call, member.uid.ToString(), NotificationType::CLUB_DISSOLVED, club);
    Dissolve(call, club);
}

void PassClubToRandomMember(Call& call, const std::string& name) {
    // Refuses when the caller is the only member. That the caller owns this club is not checked
    // here but in SetMemberRole, which also rejects an heir from a club other than the caller's.
    const std::string heir = Require(call.db.Find<std::string>(
        "SELECT player FROM club_members WHERE club = ? AND player != ? ORDER BY random()", name, call.player));
    SetMemberRole(call, {heir, ClubRole::OWNER});
}

void DescribeClub(Call& call, const std::string& description) {
    // The whole text is checked before it is cut, and trimming serves only the check: surrounding
    // spaces are stored.
    Require(!engine::Trim(description).empty() && IsFitToShow(description));
    call.db.Run("UPDATE clubs SET description = ? WHERE name = ?", engine::TextPrefix(description, longestDescription),
                Require(ManagedClub(call)));
}

void KickMember(Call& call, const PlayerInClub& request) {
    const std::string club = RequireAuthorityOver(call, request.uid.ToString());
    // The club named in the request must be the caller's own, whatever the letter case.
    Require(engine::EqualsIgnoringCase(club, request.clubName));
    // Only a plain member is kicked: an admin has to be made one first, which takes a change of role.
    Require(Require(MembershipOf(call, request.uid.ToString())).role == ClubRole::MEMBER);
    call.db.Run("DELETE FROM club_members WHERE player = ?", request.uid.ToString());
    TellMemberFromCaller(call, request.uid.ToString(), NotificationType::CLUB_YOU_WERE_KICKED, club);
}

void SetMemberRole(Call& call, const ClubMember& member) {
    // The role comes from the request, so a number outside the enumeration is refused before it
    // can be stored.
    Require(engine::IsEnumerator(member.role) && member.role != ClubRole::NOT_A_MEMBER);
    const std::string player = member.uid.ToString();
    const std::string club = RequireAuthorityOver(call, player);
    // An admin passes the authority check above, so handing over the club needs this stricter one.
    // The caller steps down in the same call, or the club would have two owners. The early return
    // below cannot interrupt the handover, because the target is never already the owner.
    if (member.role == ClubRole::OWNER) {
        RequireOwnedClub(call);
        WriteRole(call, call.player, ClubRole::ADMIN);
    }
    if (Require(MembershipOf(call, player)).role == member.role)
        return; // nothing changes, so nothing to tell
    WriteRole(call, player, member.role);
    TellMemberFromCaller(call, player, NotificationType::CLUB_ROLE_CHANGED, club, {{"role", RoleName(member.role)}});
}

} // namespace server
