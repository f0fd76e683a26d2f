#pragma once

#include "wire/profiles/rich_presence.h"

namespace wire {

/// How a player is shown by name: the first half of a profile, which bots have too.
struct BaseProfileRecord {
    std::string nick;
    std::string club; ///< empty for none
    bool isDeleted = false;
    std::string avatar;

    void Describe(Fields& fields);
};

/// The rest of a player's profile: the answer of "profile/my" and "profile/other" with `BaseProfileRecord`.
struct SocialProfileRecord {
    UID uid;
    bool isOnline = false;
    std::vector<VIN> likedVehicles;
    RichPresence presence;

    void Describe(Fields& fields);
};

/// Profiles in the order asked for, unknown players left out: the answer of "getprofiles".
template <class Profile>
struct ProfileList {
    std::vector<Profile> list;

    void Describe(Fields& fields) { fields("list", list); }
};

} // namespace wire
