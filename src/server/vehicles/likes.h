#pragma once

#include "server/api/call.h"
#include "wire/vehicles/liked_vehicle.h"

/// The stars that players give each other's cars.
namespace server {

using wire::LikedVehicle;

void ToggleLike(Call& call, const std::string& vin);
/// The cars that anybody liked last, newest first and each once, without the private ones.
std::vector<LikedVehicle> ListLastLiked(Call& call);

} // namespace server
