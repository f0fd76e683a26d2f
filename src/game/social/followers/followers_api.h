/*
 * Turns each followers request into one typed call on the shared APIClient: the path names the
 * request, the template argument gives the type of the answer, and any further argument is the
 * payload. The methods hand the client's task straight back without awaiting it. An object holds
 * only the client pointer, so FollowersService can make a new one for each call.
 */
#pragma once

#include "game/social/followers/followers_data.h"

namespace game {

/// The server's followers calls, one for one.
class FollowersAPI {
public:
    explicit FollowersAPI(std::shared_ptr<APIClient> client) : client(std::move(client)) {}

    auto LoadMy() const { return client->GetAsync<std::shared_ptr<FollowersData>>("followers/load/my"); }
    auto LoadIfChanged(const UID& uid, DateTime time) const {
        return client->SendAsync<std::shared_ptr<FollowersOtherData>>("followers/load",
                                                                      wire::FollowersQuery{uid, time});
    }
    auto LoadOther(const UID& uid) const { return LoadIfChanged(uid, DateTime()); }
    auto LoadV2(const UID& uid) const {
        return client->SendAsync<std::shared_ptr<FollowersData>>("followers/v2/load", uid);
    }
    auto LoadFollowersProfiles(const std::vector<UID>& followers) const {
        return client->SendAsync<UsersPublicProfileList>("getprofiles", followers);
    }

    // These four share one exact signature, because FollowersService::Change receives them as
    // member pointers of a single type.
    Task<bool> FollowUser(const UID& uid) const { return client->SendAsync<bool>("followers/follow", uid); }
    Task<bool> UnfollowUser(const UID& uid) const { return client->SendAsync<bool>("followers/unfollow", uid); }
    Task<bool> BlockUser(const UID& uid) const { return client->SendAsync<bool>("followers/block", uid); }
    Task<bool> UnblockUser(const UID& uid) const { return client->SendAsync<bool>("followers/unblock", uid); }

private:
    std::shared_ptr<APIClient> client;
};

} // namespace game
