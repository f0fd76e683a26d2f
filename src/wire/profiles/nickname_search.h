#pragma once

#include "wire/prelude.h"

namespace wire {

/// One page of the players whose nickname holds a text, whatever its case: the request of "profile/search/nick".
struct NicknameSearch {
    std::string query;
    int indexFrom = 0;

    void Describe(Fields& fields);
};

} // namespace wire
