#pragma once

#include "wire/ids.h"

namespace wire {

/// A club always has exactly one owner. `NOT_A_MEMBER` never travels; the game uses it for anybody else.
enum class ClubMemberRole { NOT_A_MEMBER = -1, MEMBER, OWNER, ADMIN };

/// One member of a club: a line of "club/data", the answer of "club/my/roles" and the request of
/// "club/my/member/set/role".
struct ClubMember {
    UID uid;
    ClubMemberRole role = ClubMemberRole::MEMBER;
    bool isOnline = false;

    void Describe(Fields& fields);
};

} // namespace wire
