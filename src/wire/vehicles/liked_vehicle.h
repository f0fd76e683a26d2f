#pragma once

#include "wire/ids.h"

namespace wire {

/// A car that somebody gave a star: a line of "vehicles/last/liked".
struct LikedVehicle {
    VIN vin;
    UID uid; ///< the car's owner
    DateTime time;

    void Describe(Fields& fields);
};

} // namespace wire
