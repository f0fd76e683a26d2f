/*
 * Answers what a lot means to one player, using only the lot, the player's id and the moment
 * given. Status and clock are read together: an open lot past its end already counts as over,
 * though its stored status is still Open. Bids rank by price, with list order deciding between
 * equals, and the questions about sale, price and claims build on that ranking. Only AddOffer
 * changes a lot.
 */
#include "game/market/records/lot_rules.h"

namespace game {
namespace {

double SecondsBetween(engine::DateTime later, engine::DateTime earlier) {
    return engine::ToSeconds(later - earlier);
}

} // namespace

bool LotRules::IsTimeOver() const {
    // The end itself counts as over: with no time left the difference is 0.
    return SecondsBetween(lot.endTime, now) <= 0;
}

TradeStatus LotRules::GetStatus() const {
    return IsTradeOpen() && IsTimeOver() ? TradeStatus::Closed : lot.status;
}

bool LotRules::IsTradeActive() const {
    return IsTradeOpen() && !IsTimeOver();
}

bool LotRules::IsBuyer() const {
    return IsTradeNotOpen() && lot.buyer == me;
}

bool LotRules::IsBuyOutTimeSet() const {
    return SecondsBetween(lot.buyNowTime, lot.startTime) > 0;
}

bool LotRules::IsSoldWithOfferOption() const {
    // Without a buy-now price, a bid on a lot that is over is enough for a sale. With one, the
    // buy-now time must also lie before the start; a time after the start makes a closed lot a
    // buy-now sale instead.
    return HasAnyOffers() && !IsTradeCanceled() && (IsTimeOver() || IsTradeClosed()) &&
           (TotalBuyNowPrice() == 0 || SecondsBetween(lot.buyNowTime, lot.startTime) < 0);
}

bool LotRules::IsSoldWithBuyOutOption() const {
    return TotalBuyNowPrice() > 0 && IsTradeClosed() && IsBuyOutTimeSet();
}

int LotRules::GetSoldPrice() const {
    if (IsSoldWithOfferOption())
        return GetMaxOfferPrice();
    if (IsSoldWithBuyOutOption())
        return TotalBuyNowPrice();
    return lot.soldPrice;
}

wire::UID LotRules::GetBuyer() const {
    if (IsTradeClosed())
        return lot.buyer;
    // Between the end of the time and the server's closing of the lot no buyer is stored yet, so
    // the highest bidder is named. A running or cancelled lot has none.
    if (IsTradeOpen() && lot.buyer.IsEmpty() && IsTimeOver() && HasAnyOffers())
        return GetMaxOffer().uid;
    return {};
}

TradeOffer LotRules::GetMaxOffer() const {
    if (!HasAnyOffers())
        return {};
    const TradeOffer* highest = &lot.offers->front();
    // The strict comparison keeps the first of equal bids: of 50, 80 and 80 the second wins.
    for (const TradeOffer& offer : *lot.offers)
        if (offer.price > highest->price)
            highest = &offer;
    return *highest;
}

int LotRules::GetMaxOfferPrice() const {
    return HasAnyOffers() ? GetMaxOffer().price : 0;
}

int LotRules::GetMinOfferPrice() const {
    return HasAnyOffers() ? GetMaxOfferPrice() : TotalPrice();
}

bool LotRules::IsMyBidHighest() const {
    return HasAnyOffers() && GetMaxOffer().uid == me;
}

std::vector<TradeOffer> LotRules::GetGroupedOffers() const {
    std::vector<TradeOffer> offers = lot.offers.value_or(std::vector<TradeOffer>());
    std::ranges::stable_sort(offers, std::greater(), &TradeOffer::price);
    return offers;
}

std::optional<TradeOffer> LotRules::GetUsersOffer(const wire::UID& uid) const {
    // Goes through the ranked list, so a player with bids of 60 and 90 gets the 90, whichever came
    // first.
    for (const TradeOffer& offer : GetGroupedOffers())
        if (offer.uid == uid)
            return offer;
    return std::nullopt;
}

int LotRules::GetUsersBid(const wire::UID& uid) const {
    const std::optional<TradeOffer> offer = GetUsersOffer(uid);
    return offer ? offer->price : 0;
}

bool LotRules::CanTakeVehicle() const {
    // Without bids GetMaxOffer gives an empty offer, whose id could equal an unset player id; the
    // last test keeps that from passing.
    return lot.buyer.IsEmpty() && IsTimeOver() && IsTradeOpen() && GetMaxOffer().uid == me && me.IsNotEmpty();
}

bool LotRules::HaveOfferToReturn() const {
    if (!HasAnyOffers() || IsTradeOwner() || lot.buyer == me || IsTradeActive())
        return false;
    // The highest bidder has gold back only from a cancelled lot; from any other, they have the car.
    if (GetMaxOffer().uid == me && !IsTradeCanceled())
        return false;
    const std::optional<TradeOffer> mine = GetUsersOffer(me);
    // Looks only at the player's highest bid, which must still have status 0.
    return mine && mine->status == 0;
}

bool LotRules::CanGoldFoSellBeReceived() const {
    // A goldReceived date at or after the lot's end rules the claim out. A buy-now sale does not
    // qualify here.
    return SecondsBetween(lot.goldReceived, lot.endTime) < 0 && IsTradeOwner() && IsSoldWithOfferOption();
}

CompletedReason LotRules::CompleteReason() const {
    // The order matters. Cancelled comes before any sale, and Sold before NotSold, because a lot
    // sold to a bidder may be past its end as well and would otherwise show as unsold.
    if (IsTradeCanceled())
        return CompletedReason::Canceled;
    if (IsSoldWithAnyOption())
        return CompletedReason::Sold;
    if (IsTimeOver())
        return CompletedReason::NotSold;
    return CompletedReason::None;
}

void AddOffer(TradeLot& lot, TradeOffer offer, const wire::UID& me, engine::DateTime now) {
    std::vector<TradeOffer>& offers = lot.offers ? *lot.offers : lot.offers.emplace();
    // Earlier bids are matched by the player's id and not by the new offer's, so the offer has to
    // carry that same id for a later call to replace it.
    std::erase_if(offers, [&](const TradeOffer& earlier) { return earlier.uid == me; });
    offer.time = now;
    offers.push_back(std::move(offer));
}

} // namespace game
