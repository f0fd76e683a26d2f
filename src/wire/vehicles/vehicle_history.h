#pragma once

#include "wire/vehicles/owner_meta.h"
#include "wire/vehicles/static_prop.h"

namespace wire {

/// What a car's full record adds to `CarData`: who had it before, and the facts its owner set.
struct VehicleHistory {
    std::optional<std::vector<OwnerMeta>> ownersHistory;
    std::optional<std::vector<StaticProp>> staticProps;

    void Describe(Fields& fields);
};

} // namespace wire
