/*
 * Holds the records that the club screens and services pass around: a club with its members, an
 * invitation, and a search hit. Each Describe hands its fields to a Fields visitor under fixed
 * keys. The club record also answers who holds which role: GetRole and IsOwner both rest on
 * TryGetRole, which searches the member list anew, so an answer follows what the list holds at
 * that moment.
 */
#pragma once

#include "game/core/profiles/profiles.h"

namespace game {

// The values are -1, 0, 1 and 2 in this order, so ADMIN is numerically above OWNER. Compare roles
// for equality, not by size.
enum class ClubMemberRole { NOT_A_MEMBER = -1, MEMBER, OWNER, ADMIN };

struct ClubMember {
    UID uid;
    ClubMemberRole role = ClubMemberRole::MEMBER;
    bool isOnline = false;
    // Filled in when a club is loaded.
    bool isCurrentPlayer = false;
    // Null when the profile could not be loaded. Describe leaves it out, along with
    // isCurrentPlayer.
    std::shared_ptr<SocialProfile> profile;

    void Describe(Fields& fields) {
        fields("UID", uid);
        fields("Role", role);
        fields("IsOnline", isOnline);
    }
};

struct ClubData {
    std::vector<ClubMember> members;
    std::string clubName; ///< unique: it names the club in every request
    std::string description;
    UID createdBy;
    DateTime createdAt;

    static constexpr int MaxMembersCount() { return 10; }
    int MembersCount() const { return static_cast<int>(members.size()); }

    // Linear search by uid; the first match wins. A stranger gives nullopt, which GetRole turns
    // into NOT_A_MEMBER.
    std::optional<ClubMemberRole> TryGetRole(const UID& uid) const {
        const auto member = std::ranges::find(members, uid, &ClubMember::uid);
        return member == members.end() ? std::nullopt : std::optional(member->role);
    }
    ClubMemberRole GetRole(const UID& uid) const { return TryGetRole(uid).value_or(ClubMemberRole::NOT_A_MEMBER); }
    bool IsOwner(const UID& uid) const { return GetRole(uid) == ClubMemberRole::OWNER; }

    void Describe(Fields& fields) {
        fields("members", members);
        fields("ClubName", clubName);
        fields("Description", description);
        fields("createdBy", createdBy);
        fields("createdAt", createdAt);
    }
};

// A player's request to join travels in the same record; uid is then the one who asks.
struct ClubInvite {
    UID uid; ///< who is invited
    std::string clubName;
    UID inviterUID;
    DateTime invitedAt;

    void Describe(Fields& fields) {
        fields("UID", uid);
        fields("ClubName", clubName);
        fields("InviterUID", inviterUID);
        fields("InvitedAt", invitedAt);
    }
};

/// Nothing when the request failed.
using ClubInvites = std::optional<std::vector<ClubInvite>>;

/// One hit of a search.
struct ClubAndMembersCountDTO {
    std::string clubName;
    int members = 0;

    void Describe(Fields& fields) {
        fields("ClubName", clubName);
        fields("Members", members);
    }
};

using ClubList = std::vector<ClubAndMembersCountDTO>;

} // namespace game
