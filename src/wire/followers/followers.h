#pragma once

#include "wire/ids.h"

namespace wire {

/// Who follows a player, whom that player follows, and whom they have blocked: the answer of the "followers/load"
/// routes.
struct Followers {
    UID uid;
    std::vector<UID> followers;
    std::vector<UID> following;
    std::vector<UID> blocked; ///< shown only to the player
    DateTime lastmod;         ///< when the server read them

    void Describe(Fields& fields);
};

/// Asks for another player's: the request of "followers/load".
struct FollowersQuery {
    UID uid;
    DateTime lastmod; ///< of the copy the game holds

    void Describe(Fields& fields);
};

} // namespace wire
