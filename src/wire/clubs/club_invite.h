#pragma once

#include "wire/ids.h"

namespace wire {

/// An invitation into a club, which the player answers: a line of "club/requests/my" and "club/my/request/all".
struct ClubInvite {
    UID uid; ///< who is invited
    std::string clubName;
    UID inviterUID;
    DateTime invitedAt;

    void Describe(Fields& fields);
};

/// A player and a club: the request that kicks a member, and that answers or withdraws an invitation.
struct UIDAndClubName {
    UID uid;
    std::string clubName;

    void Describe(Fields& fields);
};

} // namespace wire
