#pragma once

#include "server/api/call.h"

/// The stars that players give each other's cars.
namespace server {

struct LikedVehicle {
    std::string vin;
    std::string owner;
    DateTime time;

    void Describe(Fields& fields) {
        fields("VIN", vin);
        fields("UID", owner);
        fields("time", time);
    }
};

void ToggleLike(Call& call, const std::string& vin);
/// The cars that anybody liked last, newest first and each once, without the private ones.
std::vector<LikedVehicle> ListLastLiked(Call& call);

} // namespace server
