/*
 * Names the keys of a player's follower lists and of the query for them; both carry "uid" and
 * "lastmod".
 */
#include "wire/followers/followers.h"

namespace wire {

void Followers::Describe(Fields& fields) {
    fields("uid", uid);
    fields("followers", followers);
    fields("following", following);
    fields("blocked", blocked);
    fields("lastmod", lastmod);
}

void FollowersQuery::Describe(Fields& fields) {
    fields("uid", uid);
    fields("lastmod", lastmod);
}

} // namespace wire
