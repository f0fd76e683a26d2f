#pragma once

#include "wire/ids.h"

namespace wire {

/// What its owner calls a car: the request of "vehicles/my/rename".
struct VehicleName {
    VIN vin;
    std::string name;

    void Describe(Fields& fields);
};

} // namespace wire
