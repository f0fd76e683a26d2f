/*
 * Checks how the state of a trade lot follows from its stored record, the player looking at it and
 * the current time. Offer and Lot build records around one fixed six-hour span, and LotRules then
 * answers for a given player and moment. The cases cover expiry, ranking of bids, who may collect
 * what, cancelling and buying out.
 */
#include "game/market/records/lot_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using wire::TradePrice;
using wire::UID;

const DateTime start = DateTime::FromUnixSeconds(1'800'000'000);
const DateTime end = start + std::chrono::hours(6);
const DateTime during = start + std::chrono::hours(1);
const DateTime after = end + std::chrono::seconds(1);

TradeOffer Offer(const char* uid, int price, uint8_t status = 0) {
    return {.uid = uid, .price = price, .status = status};
}

// The buy-now time defaults to one second before the start, which counts as no buy-out; a test
// that wants one moves it past the start.
TradeLot Lot(TradeStatus status, std::vector<TradeOffer> offers = {}, int buyNow = 0) {
    return {.tradeID = "abc",
            .vin = "Burro_1",
            .uid = "seller",
            .price = TradePrice::Of(500, 10),
            .priceBuyNow = buyNow ? TradePrice::Of(buyNow, 10) : TradePrice{},
            .status = status,
            .buyNowTime = start - std::chrono::seconds(1),
            .endTime = end,
            .offers = std::move(offers),
            .startTime = start};
}

TEST(LotRules, TheEndTimeEndsALotThatIsStillStoredOpen) {
    const TradeLot lot = Lot(TradeStatus::Open);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_TRUE((LotRules{lot, "a", end}.IsTimeOver())) << "a lot whose end is now is over";
    const LotRules over{lot, "a", after};
    // The record still says Open; the passed end time alone makes it Closed.
    EXPECT_EQ(over.GetStatus(), TradeStatus::Closed);
    EXPECT_FALSE(over.IsTradeActive());
    EXPECT_EQ(over.TradeState(), LotRules::State::Completed);
    EXPECT_EQ(over.CompleteReason(), CompletedReason::NotSold);
    EXPECT_TRUE(over.GetBuyer().IsEmpty());
    // Without bids the least offer is the start price with its 10 percent: 500 + 50.
    EXPECT_EQ(over.GetMinOfferPrice(), 550);
    EXPECT_FALSE(over.CanTakeVehicle() || over.HaveOfferToReturn());
    EXPECT_EQ((LotRules{lot, "a", during}.TradeState()), LotRules::State::Active);
}

TEST(LotRules, TheEarliestOfEqualHighestBidsWinsAndEachPlayerSeesTheirOwn) {
    const TradeLot lot = Lot(TradeStatus::Open, {Offer("a", 300), Offer("b", 500), Offer("c", 500), Offer("a", 200)});
    const LotRules rules{lot, "a", during};
    // The bids of b and c are equal at 500, and b's stands earlier in the list.
    EXPECT_EQ(rules.GetMaxOffer().uid, UID("b"));
    std::vector<UID> order;
    for (const TradeOffer& offer : rules.GetGroupedOffers())
        order.push_back(offer.uid);
    // Highest first, with equal bids in the order they were made. Both bids of a remain, and the
    // 300 is the one that counts as theirs.
    EXPECT_EQ(order, (std::vector<UID>{"b", "c", "a", "a"}));
    EXPECT_EQ(rules.GetUsersBid("a"), 300);
    EXPECT_FALSE(rules.GetUsersOffer("nobody"));

    TradeLot mine = lot;
    // The new bid replaces both earlier ones of the same player: four less two plus one makes
    // three. It goes to the back and is stamped with the time passed in.
    AddOffer(mine, Offer("a", 600), "a", during);
    EXPECT_EQ(mine.offers->size(), 3u);
    EXPECT_EQ(mine.offers->back().price, 600);
    EXPECT_EQ(mine.offers->back().time, during);
    EXPECT_TRUE((LotRules{mine, "a", during}.IsMyBidHighest()));
}

TEST(LotRules, SaysWhoMayTakeWhat) {
    const TradeLot ended = Lot(TradeStatus::Open, {Offer("loser", 600), Offer("winner", 700)});
    const TradeLot cancelled = Lot(TradeStatus::Cancelled, {Offer("loser", 600), Offer("winner", 700)});
    // Status 1 on the loser's bid marks it as already given back.
    const TradeLot returned = Lot(TradeStatus::Open, {Offer("loser", 600, 1), Offer("winner", 700)});
    struct Case {
        const TradeLot& lot;
        const char* me;
        bool takeVehicle;
        bool returnOffer;
        bool takeGold;
    };
    // After a sale the winner takes the vehicle, the loser their bid and the seller the gold. A
    // bid already returned cannot be claimed again. Once a lot is cancelled both bidders get their
    // bids back, even the highest, and the seller gets nothing.
    const Case cases[] = {
        {ended, "winner", true, false, false},      {ended, "loser", false, true, false},
        {ended, "seller", false, false, true},      {returned, "loser", false, false, false},
        {cancelled, "winner", false, true, false},  {cancelled, "loser", false, true, false},
        {cancelled, "seller", false, false, false},
    };
    for (const Case& c : cases) {
        const LotRules rules{c.lot, c.me, after};
        EXPECT_EQ(rules.CanTakeVehicle(), c.takeVehicle) << c.me;
        EXPECT_EQ(rules.HaveOfferToReturn(), c.returnOffer) << c.me;
        EXPECT_EQ(rules.CanGoldFoSellBeReceived(), c.takeGold) << c.me;
    }
    // While bids may still come, nobody takes anything.
    const LotRules running{ended, "loser", during};
    EXPECT_FALSE(running.HaveOfferToReturn() || running.CanTakeVehicle());
}

TEST(LotRules, ACancelledLotWithBidsIsNeverSold) {
    const TradeLot lot = Lot(TradeStatus::Cancelled, {Offer("b", 700)});
    // The end has passed and there is a bid, which would mean a sale if the lot were not
    // cancelled.
    const LotRules rules{lot, "seller", after};
    EXPECT_FALSE(rules.IsSoldWithAnyOption());
    EXPECT_EQ(rules.CompleteReason(), CompletedReason::Canceled);
    EXPECT_TRUE(rules.GetBuyer().IsEmpty());
    EXPECT_FALSE(rules.CanGoldFoSellBeReceived());
}

TEST(LotRules, ABuyOutSellsAtTheBuyNowTotal) {
    TradeLot lot = Lot(TradeStatus::Closed, {Offer("b", 600)}, 800);
    lot.buyer = "c";
    // A buy-now time after the start is what marks the buy-out, and it decides over the bid of
    // 600.
    lot.buyNowTime = start + std::chrono::minutes(5);
    const LotRules rules{lot, "c", during};
    EXPECT_TRUE(rules.IsSoldWithBuyOutOption() && !rules.IsSoldWithOfferOption());
    // The buy-now price of 800 with its 10 percent, although the end has not come yet.
    EXPECT_EQ(rules.GetSoldPrice(), 880);
    EXPECT_EQ(rules.CompleteReason(), CompletedReason::Sold);
    EXPECT_TRUE(rules.IsBuyer());

    // Back before the start, the buy-out no longer counts even though buyer is still set. The
    // closed lot then goes to the highest bid, at 600 with nothing added.
    lot.buyNowTime = start - std::chrono::minutes(5);
    const LotRules byOffer{lot, "b", during};
    EXPECT_TRUE(byOffer.IsSoldWithOfferOption());
    EXPECT_EQ(byOffer.GetSoldPrice(), 600);
}

} // namespace
} // namespace game
