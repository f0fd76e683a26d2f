#include "wire/vehicles/vehicle_icon.h"

namespace wire {

void VehicleIcon::Describe(Fields& fields) {
    fields("id", vin);
    fields("data", png);
}

} // namespace wire
