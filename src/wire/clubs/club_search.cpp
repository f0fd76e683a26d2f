/*
 * Names the keys of a club search and of its hits; "Members" carries a number, not a list.
 */
#include "wire/clubs/club_search.h"

namespace wire {

void ClubSearch::Describe(Fields& fields) {
    fields("ClubName", clubName);
    fields("IndexFrom", indexFrom);
}

void ClubAndMembersCountDTO::Describe(Fields& fields) {
    fields("ClubName", clubName);
    fields("Members", members);
}

} // namespace wire
