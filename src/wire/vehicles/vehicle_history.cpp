#include "wire/vehicles/vehicle_history.h"

namespace wire {

void VehicleHistory::Describe(Fields& fields) {
    fields("owners", ownersHistory);
    fields("statics", staticProps);
}

} // namespace wire
