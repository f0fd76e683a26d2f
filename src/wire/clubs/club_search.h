#pragma once

#include "wire/prelude.h"

namespace wire {

/// One page of the clubs whose name holds a text: the request of "club/search".
struct ClubSearch {
    std::string clubName;
    int indexFrom = 0;

    void Describe(Fields& fields);
};

/// One hit of a search.
struct ClubAndMembersCountDTO {
    std::string clubName;
    int members = 0;

    void Describe(Fields& fields);
};

} // namespace wire
