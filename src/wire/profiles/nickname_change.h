#pragma once

#include "wire/prelude.h"

namespace wire {

/// Whether the nickname may be changed yet: the answer of "profile/nickname/change-available".
struct LastChangeMessageAndTime {
    bool canChange = false;
    std::string message; ///< the game appends the time left
    DateTime serverTime;
    DateTime timeToChange;

    void Describe(Fields& fields);
};

} // namespace wire
