#pragma once

#include "wire/ids.h"

namespace wire {

/// Names one direct offer for a car: the request of "SellCar", "DeleteOffer" and "CancelOffer". Who acts is the
/// token's player, and the server reads neither id of a player from it.
struct SimpleOfferDto {
    std::string offerID;
    UID uid;      ///< the signed-in player
    UID otherUID; ///< the other player of the offer

    void Describe(Fields& fields);
};

} // namespace wire
