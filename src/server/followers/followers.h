#pragma once

#include "server/api/call.h"
#include "wire/followers/followers.h"

/// Who follows whom, and whom each player has blocked.
namespace server {

using wire::Followers;
using wire::FollowersQuery;

/// Whether each follows the other.
bool AreFriends(Call& call, const std::string& a, const std::string& b);
/// A player who has blocked another is not followed, liked, invited or told anything by them.
bool HasBlocked(Call& call, const std::string& player, const std::string& other);

Followers GetMyFollowers(Call& call);
Followers GetFollowers(Call& call, const std::string& player);
Followers QueryFollowers(Call& call, const FollowersQuery& query);

// Each of these succeeds when things already are as asked. Blocking ends the other's following of the caller and
// their invitations to the caller.
void Follow(Call& call, const std::string& player);
void Unfollow(Call& call, const std::string& player);
void Block(Call& call, const std::string& player);
void Unblock(Call& call, const std::string& player);

} // namespace server
