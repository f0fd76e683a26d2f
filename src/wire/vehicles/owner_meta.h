#pragma once

#include "wire/ids.h"

namespace wire {

/// One who owned a car before.
struct OwnerMeta {
    UID uid;
    std::string transactionID;
    DateTime boughtTime;

    void Describe(Fields& fields);
};

} // namespace wire
