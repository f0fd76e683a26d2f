#pragma once

#include "wire/ids.h"

namespace wire {

/// One line of a player's list of cars.
struct SimpleMetaVehicleData {
    std::string carID;
    VIN vin;
    std::string name; ///< what its owner calls it, if anything
    int likes = 0;
    bool isHidden = false; ///< on the market, or kept private from whoever looks

    const std::string& Name() const { return name.empty() ? carID : name; }

    void Describe(Fields& fields);
};

} // namespace wire
