/*
 * Lists a search's start, order and filters under wire keys of mixed case.
 */
#include "wire/rims/search_rims.h"

namespace wire {

void SearchRimsDto::Describe(Fields& fields) {
    fields("indexFrom", indexFrom);
    fields("Sorting", sorting);
    fields("AccName", accName);
    fields("ClubName", clubName);
    fields("UID", uid);
}

} // namespace wire
