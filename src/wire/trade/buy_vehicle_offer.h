#pragma once

#include "wire/vehicles/car_data.h"

namespace wire {

/// Gold offered for another player's car: the request of "SendOffer". The server takes only the car's VIN from the
/// record and holds the gold until the owner sells or deletes the offer, or the bidder takes it back.
template <class Build>
struct BuyVehicleOfferDto {
    int offerPrice = 0;
    CarData<Build> offerCarData;
    UID otherUID; ///< the car's owner

    void Describe(Fields& fields) {
        fields("OfferPrice", offerPrice);
        fields("OfferCarData", offerCarData);
        fields("OtherUID", otherUID);
    }
};

} // namespace wire
