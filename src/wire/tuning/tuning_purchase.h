#pragma once

#include "wire/prelude.h"

namespace wire {

/// The request of "vehicles/tuning/buy": the tuned car, and the signature of the cart that was priced for it.
/// Only the VIN and the build of the car are read; whatever else it says of itself is the server's to know.
struct TuningPurchase {
    Json vehicleData = Json::Members();
    std::string shopCartSign;

    void Describe(Fields& fields) {
        fields("vehicleData", vehicleData);
        fields("shopCartSign", shopCartSign);
    }
};

/// What a build may hold at most; more is refused outright.
namespace tuning_limits {
constexpr size_t cuts = 10;
constexpr size_t neonColors = 10;
constexpr size_t plateText = 8;
constexpr size_t decals = 300;
constexpr size_t accessoryParts = 300;
/// Of one cart: more lines than any build could differ by.
constexpr size_t cartLines = 2000;
} // namespace tuning_limits

} // namespace wire
