/*
 * Checks the plain rules behind the lot screens without a window or a server. Lots are built by
 * hand with fixed times and wrapped in LotRules together with a player and a moment; DisplayOf
 * turns that and the player's gold into flags, which are compared with the expected ones. The
 * later tests cover gold to fetch back from a list, the order of a list, the stepping of a bid and
 * the reading of typed filter text. The tests share only constant times.
 */
#include "game/market/records/filter_inputs.h"
#include "game/market/records/lot_display.h"
#include "game/market/trade/screens/trade_bid_widgets.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::DateTime;
using testing::ElementsAre;
using wire::TradePrice;

// Lots run for six hours from here, so during is one hour in and after is one hour past the end.
const DateTime start = DateTime::FromUnixSeconds(1'800'000'000);
const DateTime during = start + std::chrono::hours(1);
const DateTime after = start + std::chrono::hours(7);

// The 10 given with each price is a percentage on top, so a buy-now price of 800 comes to a total
// of 880. A buyNow of 0 gives an empty TradePrice, and the lot cannot be bought at once. The
// buyNowTime lies one second before the start, so a test that wants a lot bought at once sets both
// that time and the buyer.
TradeLot Lot(TradeStatus status, std::vector<TradeOffer> offers, int buyNow = 800) {
    return {.tradeID = "abc",
            .vin = "Burro_1",
            .uid = "seller",
            .price = TradePrice::Of(500, 10),
            .priceBuyNow = buyNow ? TradePrice::Of(buyNow, 10) : TradePrice{},
            .status = status,
            .buyNowTime = start - std::chrono::seconds(1),
            .endTime = start + std::chrono::hours(6),
            .offers = std::move(offers),
            .startTime = start};
}

TEST(LotDisplay, ShowsEachPlayerWhatTheyMayDoWithALot) {
    // An offer with status 1 has had its gold settled already, so its bidder has nothing left to
    // claim; without it the gold is still held.
    const TradeLot bidOn =
        Lot(TradeStatus::Open, {{.uid = "loser", .price = 600, .status = 1}, {.uid = "top", .price = 700}});
    const TradeLot unbid = Lot(TradeStatus::Open, {});
    const TradeLot cancelled = Lot(TradeStatus::Cancelled, {{.uid = "top", .price = 700}});
    TradeLot bought = Lot(TradeStatus::Closed, {{.uid = "top", .price = 700, .status = 1}});
    bought.buyer = "quick";
    bought.buyNowTime = start + std::chrono::minutes(5);
    struct Case {
        const char* situation;
        const TradeLot& lot;
        DateTime now;
        const char* me;
        // A field left out here keeps its default, so each case also states which controls must
        // stay hidden.
        LotDisplay shows;
    };
    const Case cases[] = {
        {"running, to a bidder",
         bidOn,
         during,
         "top",
         {.active = true, .sendOffer = true, .bid = true, .buyNow = true, .buyNowEnabled = true}},
        {"running without bids, to the seller",
         unbid,
         during,
         "seller",
         {.active = true, .ownerControls = true, .noBidMessage = true}},
        {"ended with bids, to the winner",
         bidOn,
         after,
         "top",
         {.soldLayout = true, .message = CompletedReason::Sold, .claimVehicle = true, .soldPrice = true}},
        {"ended with bids, to the seller",
         bidOn,
         after,
         "seller",
         {.soldLayout = true, .message = CompletedReason::Sold, .claimGold = true, .soldPrice = true}},
        {"ended with bids, to an outbid player whose gold is back",
         bidOn,
         after,
         "loser",
         {.soldLayout = true, .message = CompletedReason::Sold, .soldPrice = true}},
        {"ended without bids, to the seller",
         unbid,
         after,
         "seller",
         {.notSoldControls = true, .message = CompletedReason::NotSold, .soldPrice = true}},
        // A lot that is over offers nothing to buy, however it ended.
        {"ended without bids, to anybody",
         unbid,
         after,
         "other",
         {.message = CompletedReason::NotSold, .soldPrice = true}},
        {"cancelled, to the bidder",
         cancelled,
         during,
         "top",
         {.message = CompletedReason::Canceled, .claimGoldBack = true}},
        {"bought at once, to another player",
         bought,
         during,
         "other",
         {.soldLayout = true, .message = CompletedReason::Sold, .soldPrice = true}},
    };
    for (const Case& c : cases) {
        // 5000 gold covers the buy-now total of 880, so a shortage of gold plays no part in these
        // cases.
        const LotDisplay got = DisplayOf(LotRules{c.lot, c.me, c.now}, 5000);
        const LotDisplay& want = c.shows;
        EXPECT_EQ(std::tuple(got.active, got.ownerControls, got.notSoldControls, got.soldLayout, got.message,
                             got.noBidMessage, got.sendOffer, got.bid, got.buyNow, got.buyNowEnabled),
                  std::tuple(want.active, want.ownerControls, want.notSoldControls, want.soldLayout, want.message,
                             want.noBidMessage, want.sendOffer, want.bid, want.buyNow, want.buyNowEnabled))
            << c.situation;
        EXPECT_EQ(std::tuple(got.claimVehicle, got.claimGoldBack, got.claimGold, got.soldPrice),
                  std::tuple(want.claimVehicle, want.claimGoldBack, want.claimGold, want.soldPrice))
            << c.situation;
    }
}

TEST(LotDisplay, BuyingAtOnceTakesGoldEnoughForTheTotal) {
    const TradeLot lot = Lot(TradeStatus::Open, {});
    EXPECT_FALSE(DisplayOf(LotRules{lot, "b", during}, 879).buyNowEnabled);
    EXPECT_TRUE(DisplayOf(LotRules{lot, "b", during}, 880).buyNowEnabled) << "exactly the total is enough";
    EXPECT_FALSE(DisplayOf(LotRules{Lot(TradeStatus::Open, {}, 0), "b", during}, 5000).buyNow);
}

TEST(LotDisplay, ListsGiveBackGoldOnlyWhereSomeIsHeldAndShowTheNewestFirst) {
    TradeLotList list{{Lot(TradeStatus::Open, {{.uid = "b", .price = 600, .status = 1}}),
                       Lot(TradeStatus::Cancelled, {{.uid = "b", .price = 600}})}};
    // The second lot starts a minute later, so sorting has to move it to the front. Status tells
    // the two apart, since both have the same tradeID.
    list.list[1].startTime = start + std::chrono::minutes(1);
    EXPECT_TRUE(HasGoldToRetrieve(list, "b", after));
    EXPECT_FALSE(HasGoldToRetrieve({{list.list[0]}}, "b", after));
    SortByCreateDate(list);
    EXPECT_EQ(list.list[0].status, TradeStatus::Cancelled);

    EXPECT_TRUE(IsValid({.offer = {.uid = "b"}, .vin = "Burro_1"}));
    EXPECT_FALSE(IsValid({.offer = {.uid = "  "}, .vin = "Burro_1"}));
    EXPECT_FALSE(IsValid({.offer = {.uid = "b"}}));
}

TEST(BidSteps, StepWithinTheLeastBidAndThePlayersGold) {
    BidSteps steps{.initial = 1100, .bid = 1100, .gold = 5000};
    EXPECT_FALSE(steps.CanBid()) << "the least bid has to be beaten";
    steps.Add(10);
    EXPECT_EQ(steps.bid, 1110);
    EXPECT_TRUE(steps.CanBid());
    // The bid goes 2110, 3110, 4110, and the fourth step would give 5110, which is cut to the 5000
    // the player has.
    for (int i = 0; i < 4; ++i)
        steps.Add(1000);
    EXPECT_EQ(steps.bid, 5000) << "the last step stops at the gold";
    // Reset puts the bid back on the least bid as it is now, 1110, and a bid equal to that cannot
    // be sent.
    steps.initial = 1110;
    steps.Reset();
    EXPECT_EQ(steps.bid, 1110);
    EXPECT_FALSE(steps.CanBid());

    // With less gold than the least bid, a step leaves the bid at 1100 and does not pull it down
    // to 1000.
    BidSteps poor{.initial = 1100, .bid = 1100, .gold = 1000};
    poor.Add(10);
    EXPECT_EQ(poor.bid, 1100);
    EXPECT_FALSE(poor.Affordable() || poor.CanBid());
}

TEST(FilterInputs, ReadWhatThePlayerTyped) {
    using namespace FilterInputs;
    EXPECT_EQ(ParseWholeNumber("1500"), 1500);
    // One wrong character refuses the whole text, so 12a is not read as 12, and a number too large
    // for a 32-bit int is refused, not cut to fit.
    for (const char* bad : {"", "15.5", "12a", "99999999999"})
        EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
    EXPECT_EQ(PlayerIdOf("UID#abc-1"), "abc-1");
    EXPECT_EQ(PlayerIdOf("abc-1"), "abc-1");
    EXPECT_THAT(TagsOf(" 1, 2 ,3"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(TagsOf("Drift,,Stock"), ElementsAre("Drift", "", "Stock"));
    EXPECT_THAT(TagsOf(""), ElementsAre(""));
}

} // namespace
} // namespace game
