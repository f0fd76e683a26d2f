#pragma once

#include "game/core/records/vehicles/trade_status.h"
#include "wire/trade/trade_lot.h"

namespace game {

using wire::TradeFilter;
using wire::TradeLot;
using wire::TradeLotList;
using wire::TradeOffer;
using wire::TradeOfferAction;

/// What a lot means to one player at one moment: its shown state and what that player may do with it. Every date of
/// a lot is UTC and compared as it came. It reads the lot and changes nothing.
struct LotRules {
    const TradeLot& lot;
    wire::UID me;
    engine::DateTime now;

    bool IsTradeOpen() const { return lot.status == TradeStatus::Open; }
    bool IsTradeNotOpen() const { return !IsTradeOpen(); }
    bool IsTradeCanceled() const { return lot.status == TradeStatus::Cancelled; }
    /// Only the stored state: an open lot whose time is over is not closed until the server says so.
    bool IsTradeClosed() const { return lot.status == TradeStatus::Closed; }
    bool HasAnyOffers() const { return lot.offers && !lot.offers->empty(); }
    int OffersCount() const { return lot.offers ? static_cast<int>(lot.offers->size()) : 0; }
    int TotalPrice() const { return lot.price.total; }
    int TotalBuyNowPrice() const { return lot.priceBuyNow.total; }

    bool IsTimeOver() const;
    /// `Closed` for a lot that is still stored as open but whose time is over.
    TradeStatus GetStatus() const;
    bool IsTradeActive() const;
    bool IsTradeOwner() const { return lot.uid == me; }
    bool IsBuyer() const;
    bool CanBuyOut() const { return TotalBuyNowPrice() > 0; }
    bool IsBuyOutTimeSet() const;

    /// A cancelled lot is never sold, whatever bids it had when its time ran out.
    bool IsSoldWithOfferOption() const;
    bool IsSoldWithBuyOutOption() const;
    bool IsSoldWithAnyOption() const { return IsSoldWithBuyOutOption() || IsSoldWithOfferOption(); }
    int GetSoldPrice() const;
    /// Who gets the car, or nobody.
    wire::UID GetBuyer() const;

    /// The highest bid, the earliest of equal ones; the empty offer without bids.
    TradeOffer GetMaxOffer() const;
    int GetMaxOfferPrice() const;
    /// What the next bid has to reach: the highest bid, or the minimum price with its fee.
    int GetMinOfferPrice() const;
    bool IsMyBidHighest() const;
    /// Highest first; equal prices keep their order.
    std::vector<TradeOffer> GetGroupedOffers() const;
    std::optional<TradeOffer> GetUsersOffer(const wire::UID& uid) const;
    int GetUsersBid(const wire::UID& uid) const;

    bool CanTakeVehicle() const;
    bool HaveOfferToReturn() const;
    bool CanGoldFoSellBeReceived() const;

    enum class State { Active, Completed };
    State TradeState() const { return IsTradeActive() ? State::Active : State::Completed; }
    CompletedReason CompleteReason() const;
};

/// Puts my new bid in place of any earlier one of mine, stamped now, at the end.
void AddOffer(TradeLot& lot, TradeOffer offer, const wire::UID& me, engine::DateTime now);

/// The lot id as players copy it: "TID#" and the id.
inline std::string TradeIDToString(const TradeLot& lot) {
    return "TID#" + lot.tradeID;
}

/// The empty lot stands for none, such as the reply to a request that failed.
inline bool IsNullOrEmpty(const TradeLot& lot) {
    return lot.tradeID.empty() || lot.vin.IsEmpty();
}

} // namespace game
