/*
 * Names the JSON keys of one club member, capitalised unlike the members.
 */
#include "wire/clubs/club_member.h"

namespace wire {

void ClubMember::Describe(Fields& fields) {
    fields("UID", uid);
    fields("Role", role);
    fields("IsOnline", isOnline);
}

} // namespace wire
