/*
 * Holds the less simple parts of the follow record: adding without duplicates, and loading profile
 * lists once.
 */
#include "game/social/followers/followers_data.h"

namespace game {

bool FollowersData::Add(std::vector<UID>& players, const UID& player) {
    const bool isNew = std::ranges::count(players, player) == 0;
    if (isNew)
        players.push_back(player);
    return isNew;
}

// The member pointer picks the cache to fill. A failed load leaves it empty, so the next call asks
// again.
Task<UsersPublicProfileList> FollowersData::LoadOnce(std::vector<UID> players, Cache FollowersData::* cache) {
    if (!(this->*cache))
        if (const ProfileList profiles = co_await Services::Get<SocialService>()->GetProfiles(players))
            this->*cache = UsersPublicProfileList{*profiles};
    co_return (this->*cache).value_or(UsersPublicProfileList());
}

} // namespace game
