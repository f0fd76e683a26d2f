#pragma once

#include "wire/ids.h"

namespace wire {

/// The cars of one garage, in the order in which they were bought: the answer of "vehicles/list" and
/// "vehicles/list/my". Each line is a `SimpleMetaVehicleData`, held as the side that reads it likes.
template <class Line>
struct VehicleList {
    UID uid; ///< absent when the list could not be loaded
    std::vector<Line> garageCars;

    void Describe(Fields& fields) {
        fields("UID", uid);
        fields("Vehicles", garageCars);
    }
};

} // namespace wire
