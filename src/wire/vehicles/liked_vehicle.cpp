#include "wire/vehicles/liked_vehicle.h"

namespace wire {

void LikedVehicle::Describe(Fields& fields) {
    fields("VIN", vin);
    fields("UID", uid);
    fields("time", time);
}

} // namespace wire
