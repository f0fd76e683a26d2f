#include "wire/vehicles/vehicle_name.h"

namespace wire {

void VehicleName::Describe(Fields& fields) {
    fields("VIN", vin);
    fields("name", name);
}

} // namespace wire
