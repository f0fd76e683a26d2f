#pragma once

#include "game/core/records/ids.h"
#include "wire/vehicles/simple_meta_vehicle_data.h"

namespace game {

using wire::SimpleMetaVehicleData;

} // namespace game
