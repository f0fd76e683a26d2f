#pragma once

#include "game/api/profiles/social_service.h"
#include "wire/followers/followers.h"
#include "wire/profiles/profile.h"

namespace game {

using UsersPublicProfileList = wire::ProfileList<std::shared_ptr<SocialProfile>>;

/// Who follows a player, whom that player follows, and whom they have blocked.
class FollowersData : public Object, public wire::Followers {
public:
    int FollowersCount() const { return static_cast<int>(followers.size()); }
    int FollowingCount() const { return static_cast<int>(following.size()); }
    int BlockedCount() const { return static_cast<int>(blocked.size()); }
    bool IsFollowedFromMe(const UID& player) const { return std::ranges::count(following, player) > 0; }
    bool IsBlocked(const UID& player) const { return std::ranges::count(blocked, player) > 0; }

    // Local edits. Each says whether it changed anything.
    bool FollowedUser(const UID& player) { return Add(following, player); }
    bool UnfollowedUser(const UID& player) { return std::erase(following, player) > 0; }
    bool Block(const UID& player) { return Add(blocked, player); }
    bool Unblock(const UID& player) { return std::erase(blocked, player) > 0; }

    // A list that has come back is kept for as long as this record is.
    Task<UsersPublicProfileList> LoadFollowersProfiles() {
        return LoadOnce(followers, &FollowersData::followersProfilesList);
    }
    Task<UsersPublicProfileList> LoadFollowingProfiles() {
        return LoadOnce(following, &FollowersData::followingProfilesList);
    }

private:
    using Cache = std::optional<UsersPublicProfileList>;

    static bool Add(std::vector<UID>& players, const UID& player);
    Task<UsersPublicProfileList> LoadOnce(std::vector<UID> players, Cache FollowersData::* cache);

    Cache followersProfilesList;
    Cache followingProfilesList;
};

/// Another player's.
class FollowersOtherData : public FollowersData {};

} // namespace game
