#pragma once

#include "server/api/call.h"
#include "wire/vehicles/vehicle_icon.h"

/// The pictures of cars in lists, which the game renders.
namespace server {

using IconUpload = wire::VehicleIcon;

std::optional<engine::Bytes> GetIcon(Call& call, const std::string& vin);
/// Anybody who looks at a car may give it its first icon; only the owner may replace it.
void SaveIcon(Call& call, const IconUpload& upload);

} // namespace server
