#include "wire/vehicles/simple_meta_vehicle_data.h"

namespace wire {

void SimpleMetaVehicleData::Describe(Fields& fields) {
    fields("carID", carID);
    fields("VIN", vin);
    fields("name", name);
    fields("likes", likes);
    fields("hidden", isHidden);
}

} // namespace wire
