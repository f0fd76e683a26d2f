/*
 * Works out the market's fee on a price and ties the members of lots, bids and filters to their
 * wire names. The strings fix the format, not the member names: `endTime`, for one, travels as
 * "etime".
 */
#include "wire/trade/trade_lot.h"

#include <cmath>

namespace wire {

// The product is taken in 64 bits because a large price could overflow 32; as a float it is exact
// up to 16777216 and may be rounded beyond that, before the division.
TradePrice TradePrice::Of(int price, int feePercent) {
    // In single precision as the game always did, so that every total that it showed is still the one charged.
    const float fee = static_cast<float>(int64_t{price} * feePercent) / 100.0f;
    // `nearbyint` follows the current rounding mode, by default to the even neighbour on a half:
    // 35 at 10% gives 3.5, so a fee of 4 and a total of 39.
    const int64_t feeAmount = static_cast<int64_t>(std::nearbyint(static_cast<double>(fee)));
    // The sum is still 64-bit here and the casts narrow it, so the caller must keep the total
    // within `int`.
    return {.price = price,
            .feeRate = feePercent,
            .feeAmount = static_cast<int>(feeAmount),
            .total = static_cast<int>(price + feeAmount)};
}

void TradePrice::Describe(Fields& fields) {
    fields("price", price);
    fields("feeRate", feeRate);
    fields("feeAmount", feeAmount);
    fields("total", total);
}

void TradeOffer::Describe(Fields& fields) {
    fields("uid", uid);
    fields("price", price);
    fields("status", status);
    fields("lastmod", time);
}

void TradeLot::Describe(Fields& fields) {
    fields("tid", tradeID);
    fields("vin", vin);
    fields("uid", uid);
    fields("vname", vehicleName);
    fields("price", price);
    fields("priceBuyNow", priceBuyNow);
    fields("soldPrice", soldPrice);
    fields("type", type);
    fields("status", status);
    fields("buyer", buyer);
    fields("period", periodInHours);
    fields("buyNowTime", buyNowTime);
    fields("etime", endTime);
    fields("goldReceived", goldReceived);
    fields("lastmod", lastModification);
    fields("offers", offers);
    fields("stime", startTime);
}

void TradeOfferAction::Describe(Fields& fields) {
    fields("offer", offer);
    fields("tid", tradeID);
    fields("vin", vin);
}

void TradeFilter::Describe(Fields& fields) {
    fields("uid", uid);
    fields("tags", tags);
    fields("minprice", minPrice);
    fields("maxprice", maxPrice);
    fields("status", status);
    fields("tids", tradeIDs);
    fields("uids", uids);
}

void TradeLotList::Describe(Fields& fields) {
    fields("list", list);
}

} // namespace wire
