#pragma once

#include "wire/clubs/club_member.h"

namespace wire {

/// A club with its members in the order they joined: the answer of "club/data". Each member is a `ClubMember`, or
/// a record of the game's that adds to it.
template <class Member>
struct ClubData {
    std::string clubName; ///< unique whatever its case: it names the club in every request
    std::string description;
    UID createdBy;
    DateTime createdAt;
    std::vector<Member> members;

    void Describe(Fields& fields) {
        fields("members", members);
        fields("ClubName", clubName);
        fields("Description", description);
        fields("createdBy", createdBy);
        fields("createdAt", createdAt);
    }
};

} // namespace wire
