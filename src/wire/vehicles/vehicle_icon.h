#pragma once

#include "wire/ids.h"

namespace wire {

/// The picture of a car in lists, a PNG that the game renders: the request of "vehicles/icon/save".
struct VehicleIcon {
    VIN vin;
    engine::Bytes png;

    void Describe(Fields& fields);
};

} // namespace wire
