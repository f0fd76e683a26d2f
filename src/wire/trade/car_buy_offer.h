#pragma once

#include "wire/vehicles/car_data.h"

namespace wire {

/// One direct offer as a player sees it. The car comes without its build, which a preview loads when it is wanted.
template <class Build>
struct CarBuyOffer {
    std::string id;
    UID uid; ///< the other player: the bidder of a received offer, the owner of a sent or bought one
    CarData<Build> carData;
    int offerPrice = 0;

    void Describe(Fields& fields) {
        fields("ID", id);
        fields("UID", uid);
        fields("CarData", carData);
        fields("OfferPrice", offerPrice);
    }
};

/// The answer of "GetMyOffers", newest first in each list: the offers that wait for the player's answer, those that
/// the player made and that still wait, and the cars that the player bought and has not taken yet.
template <class Build>
struct CarBuyOfferLists {
    std::vector<CarBuyOffer<Build>> received;
    std::vector<CarBuyOffer<Build>> sent;
    std::vector<CarBuyOffer<Build>> completed;

    void Describe(Fields& fields) {
        fields("received", received);
        fields("sent", sent);
        fields("completed", completed);
    }
};

} // namespace wire
