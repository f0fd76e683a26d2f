#pragma once

#include "wire/ids.h"
#include "wire/trade/trade_status.h"

namespace wire {

/// What a lot asks with the market's fee on top: a buyer pays `total`, and the seller is left with `price`.
struct TradePrice {
    int price = 0;
    int feeRate = 0; ///< in percent
    int feeAmount = 0;
    int total = 0;

    /// The fee rounds to the nearest coin, halves to the even one: 5 at 10% costs 5, 15 costs 17, 25 costs 27.
    /// It is figured in 64 bits; the market takes no price whose total would not fit in 32.
    static TradePrice Of(int price, int feePercent);

    void Describe(Fields& fields);
};

/// One bid. A status of 0 means that the market still holds its gold.
struct TradeOffer {
    UID uid;
    int price = 0;
    uint8_t status = 0;
    DateTime time;

    void Describe(Fields& fields);
};

/// A car on sale for a while, with its bids.
struct TradeLot {
    std::string tradeID;
    VIN vin;
    UID uid; ///< the seller
    std::string vehicleName;
    TradePrice price;       ///< the least that the first bid may be
    TradePrice priceBuyNow; ///< a total of 0 when the lot cannot be bought at once
    int soldPrice = 0;
    TradeVehicleType type = TradeVehicleType::unknown;
    TradeStatus status = TradeStatus::Open;
    UID buyer;
    int periodInHours = 0;
    DateTime buyNowTime;   ///< not after `startTime` while nobody bought it at once
    DateTime endTime;      ///< when bidding stops
    DateTime goldReceived; ///< before `endTime` while the seller has not had the gold
    DateTime lastModification;
    std::optional<std::vector<TradeOffer>> offers;
    DateTime startTime;

    void Describe(Fields& fields);
};

/// What a bid, a cancel or a close names. The offer is left empty for the last two.
struct TradeOfferAction {
    TradeOffer offer;
    std::string tradeID;
    VIN vin;

    void Describe(Fields& fields);
};

/// The request of "trade/get". An empty list or a price bound of 0 selects by nothing.
struct TradeFilter {
    UID uid; ///< only this seller's lots
    std::optional<std::vector<std::string>> tags;
    int minPrice = 0;
    int maxPrice = 0;
    TradeStatus status = TradeStatus::Open;
    std::vector<std::string> tradeIDs;
    std::vector<UID> uids;

    void Describe(Fields& fields);
};

struct TradeLotList {
    std::vector<TradeLot> list;

    void Describe(Fields& fields);
};

} // namespace wire
