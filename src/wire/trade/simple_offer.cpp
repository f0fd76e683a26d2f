/*
 * Ties the three ids of an offer to their wire names.
 */
#include "wire/trade/simple_offer.h"

namespace wire {

void SimpleOfferDto::Describe(Fields& fields) {
    fields("OfferID", offerID);
    fields("UID", uid);
    fields("OtherUID", otherUID);
}

} // namespace wire
