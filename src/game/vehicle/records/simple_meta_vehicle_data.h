#pragma once

#include "engine/base/json/record.h"
#include "game/core/records/ids.h"

namespace game {

/// One line of a player's list of cars.
struct SimpleMetaVehicleData {
    std::string carID;
    VIN vin;
    std::string name; ///< what its owner calls it, if anything
    int likes = 0;
    bool isHidden = false;

    const std::string& Name() const { return name.empty() ? carID : name; }

    void Describe(Fields& fields) {
        fields("carID", carID);
        fields("VIN", vin);
        fields("name", name);
        fields("likes", likes);
        fields("hidden", isHidden);
    }
};

} // namespace game
