#pragma once

#include "game/core/profiles/profiles.h"
#include "wire/clubs/club_data.h"
#include "wire/clubs/club_invite.h"
#include "wire/clubs/club_search.h"

namespace game {

using wire::ClubMemberRole;

struct ClubMember : wire::ClubMember {
    // Filled in when a club is loaded.
    bool isCurrentPlayer = false;
    std::shared_ptr<SocialProfile> profile;
};

struct ClubData : wire::ClubData<ClubMember> {
    static constexpr int MaxMembersCount() { return 10; }
    int MembersCount() const { return static_cast<int>(members.size()); }

    std::optional<ClubMemberRole> TryGetRole(const UID& uid) const {
        const auto member = std::ranges::find(members, uid, &ClubMember::uid);
        return member == members.end() ? std::nullopt : std::optional(member->role);
    }
    ClubMemberRole GetRole(const UID& uid) const { return TryGetRole(uid).value_or(ClubMemberRole::NOT_A_MEMBER); }
    bool IsOwner(const UID& uid) const { return GetRole(uid) == ClubMemberRole::OWNER; }
};

using wire::ClubInvite;

/// Nothing when the request failed.
using ClubInvites = std::optional<std::vector<ClubInvite>>;

using wire::ClubAndMembersCountDTO;

/// A page of a search, in the server's order.
using ClubList = std::vector<ClubAndMembersCountDTO>;

/// A request of the player's own to join a club: the player is their own inviter.
inline bool IsRequestToJoin(const ClubInvite& invite) {
    return invite.uid == invite.inviterUID;
}

} // namespace game
