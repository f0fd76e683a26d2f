/*
 * Gives the two halves of a profile their wire keys. The halves share no key, so one object can
 * carry both.
 */
#include "wire/profiles/profile.h"

namespace wire {

void BaseProfileRecord::Describe(Fields& fields) {
    fields("Nick", nick);
    fields("Club", club);
    fields("IsDeleted", isDeleted);
    fields("Avatar", avatar);
}

void SocialProfileRecord::Describe(Fields& fields) {
    fields("UID", uid);
    fields("isOnline", isOnline);
    fields("likedVehicles", likedVehicles);
    fields("presence", presence);
}

} // namespace wire
