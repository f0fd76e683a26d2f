/*
 * Decides which parts of a lot view one player sees, from the lot's rules at a given moment and
 * the player's gold. Beside that stand helpers for lists and bids: a test for gold to take back, a
 * sort by start time and a check that a bid's ids are filled in. Only the sort changes its input.
 */
#include "game/market/records/lot_display.h"

namespace game {
namespace {

// An empty text counts as blank too, since all_of holds for an empty range.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

} // namespace

LotDisplay DisplayOf(const LotRules& rules, int gold) {
    const TradeLot& lot = rules.lot;
    const bool active = rules.TradeState() == LotRules::State::Active;
    const CompletedReason reason = active ? CompletedReason::None : rules.CompleteReason();
    const bool owner = rules.IsTradeOwner();
    const bool hasOffers = lot.offers && !lot.offers->empty();
    // Buying at once is for a lot that still runs: one that has ended, sold or been cancelled has nothing to sell.
    const bool buyNow = !owner && active && rules.CanBuyOut();
    // For the seller of an open lot that ran out without bids, active is false and the reason is
    // NotSold, so ownerControls is off and notSoldControls is on.
    return {.active = active,
            .ownerControls = owner && active,
            .notSoldControls = owner && reason == CompletedReason::NotSold,
            .soldLayout = reason == CompletedReason::Sold,
            .message = reason,
            .noBidMessage = active && !hasOffers,
            .sendOffer = !owner && active,
            .bid = !owner && active,
            .buyNow = buyNow,
            .buyNowEnabled = buyNow && gold >= lot.priceBuyNow.total,
            .claimVehicle = rules.CanTakeVehicle(),
            .claimGoldBack = rules.HaveOfferToReturn(),
            .claimGold = rules.CanGoldFoSellBeReceived(),
            .soldPrice = rules.GetStatus() == TradeStatus::Closed};
}

bool HasGoldToRetrieve(const TradeLotList& list, const wire::UID& me, engine::DateTime now) {
    // The rules only refer to the lot, so they are built for each one and used up within the call.
    return std::ranges::any_of(list.list,
                               [&](const TradeLot& lot) { return LotRules{lot, me, now}.HaveOfferToReturn(); });
}

void SortByCreateDate(TradeLotList& list) {
    // Stable, so lots with the same start time keep the order they came in.
    std::ranges::stable_sort(list.list, std::greater(), &TradeLot::startTime);
}

bool IsValid(const wire::TradeOfferAction& action) {
    return !IsBlank(action.vin.ToString()) && !IsBlank(action.offer.uid.ToString());
}

} // namespace game
