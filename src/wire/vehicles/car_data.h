#pragma once

#include "wire/ids.h"

namespace wire {

/// One car as the server stores it. The build is a tree of the game's own records, which the server keeps as it came,
/// so each side names the type it reads it into: the game its records, the server plain `Json`.
template <class Build>
struct CarData {
    std::string carID; ///< the model
    VIN vin;
    UID uid; ///< the owner
    Build tuning{};
    bool inTrade = false; ///< on the market, and hidden from its garage meanwhile
    std::optional<std::vector<UID>> likedBy;
    int likes = 0;
    DateTime buyTime;

    void Describe(Fields& fields) {
        fields("carID", carID);
        fields("VIN", vin);
        fields("UID", uid);
        fields("tuning", tuning);
        fields("intrade", inTrade);
        fields("likedBy", likedBy);
        fields("likes", likes);
        fields("buyTime", buyTime);
    }
};

} // namespace wire
