/*
 * Plays the player market through its trade routes as Ann, Bob and Carl, then checks who ends up
 * with the car and the gold. A server test opens lots, bids or buys on them, moves time on with
 * Pass where a lot has to end, and reads the outcome back from wallets, car lists and lot
 * statuses. ExpectGoldKept and Fees go past the routes and read the server's database. The fee
 * test needs no server: it checks the rounding on which the sums in the other tests rest.
 */
#include "server/server_test.h"
#include "server/store/database.h"
#include "server/trade/market.h"

namespace testing_support {
namespace {

/// Ann sells; Bob and Carl buy. Everybody starts with 1000 gold.
class Market : public ServerTest {
protected:
    // Ann needs two cars because a player's last car cannot be put up for sale. The tests trade
    // the second one.
    Market() {
        ann.Buy(CheapCar());
        car = ann.Buy(CheapCar());
    }

    // The price is what the seller asks before the fee, so a lot at 500 takes bids from 550. A
    // buyNow of 0 means that the lot has no buy-now price; any other has to be above the price.
    // Six hours is the shortest period accepted.
    static Json NewLot(const std::string& vin, int price, int buyNow = 0, int hours = 6) {
        return Object{{"vin", vin},
                      {"price", Object{{"price", price}}},
                      {"priceBuyNow", Object{{"price", buyNow}}},
                      {"period", hours},
                      {"type", 2}};
    }

    // Bidding, cancelling and closing share this body; the last two leave the price at 0. The
    // take, buy-now and return routes get the bare lot id instead.
    static Json Action(const std::string& tid, int price = 0) {
        return Object{{"tid", tid}, {"offer", Object{{"price", price}}}};
    }

    // A refused lot fails the test here and gives an empty id, so the later steps run on and fail
    // as well, instead of reading a tid from an answer that has none.
    std::string Open(int price, int buyNow = 0) const {
        const Json lot = ann.Post("trade/open", NewLot(car, price, buyNow));
        EXPECT_TRUE(lot.IsObject());
        return lot.IsObject() ? lot.At("tid").AsText() : "";
    }

    // The list is kept in a variable so that the found position and the end belong to the same
    // array.
    static bool Holds(const Player& player, const std::string& vin) {
        const Json vins = player.Vins();
        return std::ranges::find(vins.AsArray(), Json(vin)) != vins.AsArray().end();
    }

    int64_t Gold(const Player& player) const { return player.Balance("Gold"); }

    /// The players' gold with what the market holds and its fees is what they started with, and each transfer sums
    /// to zero.
    void ExpectGoldKept() const {
        // Gold paid to an account that is neither a player's nor the market's would be missing
        // from the sum below, so a test that calls this must not spend gold elsewhere. Buying a
        // CheapCar leaves the gold alone.
        server::Database db(settings.dataFolder / "server.db");
        EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
        EXPECT_EQ(db.One<int64_t>("SELECT sum(amount) FROM balances WHERE currency = 'Gold' AND (account IN"
                                  " (SELECT id FROM players) OR account LIKE 'Game.Market.%')"),
                  1000 * db.One<int64_t>("SELECT count(*) FROM players"));
        // The market holds exactly the bids that still stand.
        EXPECT_EQ(db.Find<int64_t>("SELECT amount FROM balances WHERE account = 'Game.Market.Escrow'").value_or(0),
                  db.One<int64_t>("SELECT coalesce(sum(price), 0) FROM trade_offers WHERE status = 0"));
    }

    // The account may have no row while no fee has been charged, which counts as 0.
    int64_t Fees() const {
        return server::Database(settings.dataFolder / "server.db")
            .Find<int64_t>("SELECT amount FROM balances WHERE account = 'Game.Market.Fee'")
            .value_or(0);
    }

    Player carl = NewPlayer();
    std::string car;
};

// With 10 percent, 25 gives a fee of 2.5, which goes to the even 2 and a total of 27, while 35
// gives 3.5, which goes to 4 and a total of 39.
TEST(MarketFee, RoundsHalvesToTheEvenCoinAndTheSellerKeepsWhatTheyAsked) {
    // Beyond 214,748,364 the price times the percent no longer fits in 32 bits.
    const std::pair<int, int> totals[] = {
        {5, 5}, {15, 17}, {25, 27}, {35, 39}, {1000, 1100}, {214'748'365, 236'223'201}, {1'000'000'000, 1'100'000'000}};
    for (const auto& [price, total] : totals)
        EXPECT_EQ(wire::TradePrice::Of(price, 10).total, total) << price;
    // A payment holds price and fee together, so the fee has to be found again from the total
    // alone. For 25 the total is 27, and 27 * 10 / 110 is 2.45, which rounds back to 2. The
    // assertion is fatal so that a wrong formula stops at its first price.
    for (int price = 1; price < 200'000; ++price) {
        const wire::TradePrice asked = wire::TradePrice::Of(price, 10);
        ASSERT_EQ(server::FeeOfPayment(asked.total, 10), asked.feeAmount) << price;
    }
}

// A bid already includes the fee. Carl's 600 splits into 600 * 10 / 110 = 54.5, rounded to 55 for
// the market, and 545 for Ann, who ends with 1545.
TEST_F(Market, TheHighestBidTakesTheCarAndTheSellerTheGoldLessTheFee) {
    const std::string tid = Open(500);
    EXPECT_EQ(ann.Post("vehicles/vehicle/my", car).At("intrade"), Json(true)) << "a car on sale is off the road";
    EXPECT_EQ(ann.Post("trade/lot/vehicle", car).At("tid"), Json(tid));

    EXPECT_TRUE(bob.Does("trade/offer/new", Action(tid, 550)));
    EXPECT_EQ(Gold(bob), 450);
    EXPECT_TRUE(carl.Does("trade/offer/new", Action(tid, 600)));
    EXPECT_EQ(List(Gold(bob), Gold(carl)), List(1000, 400)) << "an outbid player has the gold back at once";
    ExpectGoldKept();

    EXPECT_TRUE(carl.Post("trade/lot/take/vehicle", tid).IsNull()) << "the lot is still running";
    // Exactly the lot's period: a lot counts as ended at its last moment, not only after it.
    Pass(6h);
    const Json lot = carl.Post("trade/lot/take/vehicle", tid);
    EXPECT_EQ(List(lot.At("status"), lot.At("buyer"), lot.At("soldPrice")), List(5, carl.id, 600));
    EXPECT_TRUE(Holds(carl, car));
    EXPECT_FALSE(Holds(ann, car));
    const Json history = carl.Post("vehicles/vehicle/my", car).At("owners");
    EXPECT_EQ(Each(history, "uid"), List(ann.id));

    // Of the 600 paid, the fee is the tenth of what the seller keeps, to the nearest coin.
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl), Fees()), List(1545, 1000, 400, 55));
    ExpectGoldKept();

    // Pressed again, or by the seller afterwards, nothing is paid twice.
    EXPECT_EQ(carl.Post("trade/lot/take/vehicle", tid).At("buyer"), Json(carl.id));
    // Carl's request has already settled the lot and paid Ann, so hers only returns the settled
    // lot.
    EXPECT_EQ(ann.Post("trade/lot/take/gold", tid).At("buyer"), Json(carl.id));
    EXPECT_TRUE(ann.Does("trade/lot/close", Action(tid)));
    EXPECT_TRUE(bob.Does("trade/offer/return", tid)) << "his gold is back already";
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl), Fees()), List(1545, 1000, 400, 55));
    EXPECT_TRUE(carl.Does("vehicles/my/rename", Object{{"vin", car}, {"name", "Mine now"}})) << "and drives it";
}

// Here the fee is added to the asked price instead of being found from a bid: 800 + 80 = 880
// leaves Carl 120, and Ann gets the full 800.
TEST_F(Market, BuyNowPaysThePriceAndTheFeeAndGivesTheBidsBack) {
    const std::string tid = Open(500, 800);
    EXPECT_TRUE(bob.Does("trade/offer/new", Action(tid, 560)));
    const Json lot = carl.Post("trade/lot/buy/now", tid);
    EXPECT_EQ(List(lot.At("status"), lot.At("buyer"), lot.At("priceBuyNow").At("total")), List(5, carl.id, 880));
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl), Fees()), List(1800, 1000, 120, 80));
    EXPECT_TRUE(Holds(carl, car));
    EXPECT_EQ(carl.Post("trade/lot/buy/now", tid).At("buyer"), Json(carl.id)) << "a retry pays nothing";
    EXPECT_TRUE(bob.Post("trade/lot/buy/now", tid).IsNull());
    // Bob has his 560 back and could pay 900, so the refusal comes from the lot being sold and not
    // from his wallet.
    EXPECT_FALSE(bob.Does("trade/offer/new", Action(tid, 900)));
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl)), List(1800, 1000, 120));
    ExpectGoldKept();
}

TEST_F(Market, OfTwoBuyersAtOnceOneHasTheCarAndTheOtherKeepsTheGold) {
    const std::string tid = Open(100, 300);
    // Ten threads add to this count. The winner's repeated presses may succeed too, so it is only
    // checked to be at least one; the wallets show that a single purchase was paid.
    std::atomic<int> bought = 0;
    std::vector<std::jthread> threads;
    for (const Player* buyer : {&bob, &carl})
        for (int press = 0; press < 5; ++press)
            threads.emplace_back([&, buyer] { bought += buyer->Post("trade/lot/buy/now", tid).IsObject(); });
    // Destroying a jthread joins it, so every press has its answer before the results are read.
    threads.clear();

    const bool bobWon = Holds(bob, car);
    EXPECT_NE(bobWon, Holds(carl, car));
    // The winner pays 300 and the fee of 30, which leaves 670.
    EXPECT_EQ(List(Gold(bob), Gold(carl)), bobWon ? List(670, 1000) : List(1000, 670));
    EXPECT_GE(bought, 1);
    EXPECT_EQ(Gold(ann), 1300);
    ExpectGoldKept();
}

TEST_F(Market, ACancelledLotNeverPaysTheSeller) {
    const std::string tid = Open(500);
    EXPECT_TRUE(bob.Does("trade/offer/new", Action(tid, 700)));
    EXPECT_FALSE(bob.Does("trade/lot/cancel", Action(tid))) << "only the seller cancels";
    EXPECT_TRUE(ann.Does("trade/lot/cancel", Action(tid)));
    EXPECT_TRUE(ann.Does("trade/lot/cancel", Action(tid))) << "a retry";
    EXPECT_EQ(List(Gold(ann), Gold(bob)), List(1000, 1000));
    EXPECT_TRUE(Holds(ann, car));

    // Past the end of the six hours, so that the refusals below come from the cancellation and not
    // from a lot that is still running.
    Pass(7h);
    EXPECT_TRUE(bob.Post("trade/lot/take/vehicle", tid).IsNull());
    EXPECT_TRUE(ann.Post("trade/lot/take/gold", tid).IsNull());
    EXPECT_FALSE(bob.Does("trade/lot/close", Action(tid)));
    EXPECT_TRUE(ann.Post("trade/lot/vehicle", car).IsNull()) << "the car is no longer traded";
    EXPECT_EQ(List(Gold(ann), Gold(bob), Fees()), List(1000, 1000, 0));
    EXPECT_TRUE(Holds(ann, car));
    ExpectGoldKept();
}

TEST_F(Market, ALotThatEndsUnsoldGivesTheCarBack) {
    const std::string tid = Open(500);
    EXPECT_FALSE(ann.Does("trade/lot/cancel", Action(tid + "x")));
    Pass(6h);
    // Ending and cancelling are separate ways out: once the time is up, only closing gives the car
    // back, and only to the seller's request. Closing again still answers yes.
    EXPECT_FALSE(ann.Does("trade/lot/cancel", Action(tid))) << "an ended lot is closed, not cancelled";
    EXPECT_FALSE(bob.Does("trade/lot/close", Action(tid)));
    EXPECT_TRUE(ann.Does("trade/lot/close", Action(tid)));
    EXPECT_TRUE(ann.Does("trade/lot/close", Action(tid)));
    EXPECT_TRUE(Holds(ann, car));
    EXPECT_EQ(ann.Post("trade/lot", tid).At("status"), Json(5));
    EXPECT_EQ(List(Gold(ann), Fees()), List(1000, 0));
    EXPECT_TRUE(ann.Post("trade/open", NewLot(car, 400)).IsObject()) << "and it can go up again";
}

TEST_F(Market, RefusesBidsAndLotsThatBreakTheRules) {
    const std::string tid = Open(500);
    // The minimum is the price with the fee: 550.
    const std::pair<const Player*, int> refusedBids[] = {{&ann, 600}, {&bob, 549}, {&bob, 1001}, {&bob, -5}};
    // In turn: the seller bidding on her own lot, one coin under the minimum, one coin more than
    // Bob owns, and a negative price.
    for (const auto& [bidder, price] : refusedBids)
        EXPECT_FALSE(bidder->Does("trade/offer/new", Action(tid, price))) << price;
    EXPECT_TRUE(bob.Does("trade/offer/new", Action(tid, 600)));
    EXPECT_FALSE(carl.Does("trade/offer/new", Action(tid, 600))) << "not above the highest";
    // Only 50 more leaves his wallet, since the 600 is already held: 1000 - 650 = 350.
    EXPECT_TRUE(bob.Does("trade/offer/new", Action(tid, 650))) << "the highest bidder raises, paying the difference";
    EXPECT_EQ(Gold(bob), 350);

    // The bidder is the token's player, whatever the body says.
    Json asBob = Action(tid, 700);
    asBob["offer"]["uid"] = bob.id;
    EXPECT_TRUE(carl.Does("trade/offer/new", asBob));
    EXPECT_EQ(List(Gold(bob), Gold(carl)), List(1000, 300));
    // Bob's two bids show as a single offer, because a raise replaces his earlier one.
    EXPECT_EQ(Each(ann.Post("trade/lot", tid).At("offers"), "uid"), List(bob.id, carl.id));

    Pass(6h);
    EXPECT_FALSE(bob.Does("trade/offer/new", Action(tid, 800))) << "the lot has ended";

    const std::string bobsLast = bob.Buy(CheapCar());
    // With two cars Bob may put up one, so the lots refused below fail by their own terms and not
    // by the last-car rule.
    const std::string bobsOther = bob.Buy(CheapCar());
    // Another's car, no price, a buy-now price not above it, and periods too short and too long.
    const Json refusedLots[] = {NewLot(car, 100), NewLot(bobsOther, 0), NewLot(bobsOther, 100, 100),
                                NewLot(bobsOther, 100, 0, 5), NewLot(bobsOther, 100, 0, 121)};
    for (const Json& lot : refusedLots)
        EXPECT_TRUE(bob.Post("trade/open", lot).IsNull()) << lot.Dump();
    // The highest price that a lot may ask, with its fee, is still a total that a wallet can pay.
    const Json top = bob.Post("trade/open", NewLot(bobsLast, 1'000'000'000));
    EXPECT_EQ(List(top.At("price").At("feeAmount"), top.At("price").At("total")), List(100'000'000, 1'100'000'000));
    // The car has to be free again, or the next lot would be refused for being on sale already and
    // not for its price.
    EXPECT_TRUE(bob.Does("trade/lot/cancel", Action(top.At("tid").AsText())));
    EXPECT_TRUE(bob.Post("trade/open", NewLot(bobsLast, 1'000'000'001)).IsNull());
    EXPECT_TRUE(bob.Post("trade/open", NewLot(bobsLast, 100)).IsObject());
    EXPECT_TRUE(bob.Post("trade/open", NewLot(bobsOther, 100)).IsNull()) << "a player keeps their last car";
    EXPECT_FALSE(bob.Does("vehicles/sell", bobsLast)) << "a car on sale cannot be sold";
}

TEST_F(Market, SearchesByTheFilter) {
    const std::string tid = Open(500);
    const std::string bobsCar = bob.Buy(CheapCar());
    bob.Buy(CheapCar());
    const std::string bobsLot = bob.Post("trade/open", NewLot(bobsCar, 2000)).At("tid").AsText();
    ann.Post("trade/lot/cancel", Action(tid));

    // Ann's lot is cancelled and Bob's is running, so an empty filter finds only his, while status
    // 127 finds both, newest first. The last search puts SQL into uid, which has to be compared as
    // plain text and so matches no player.
    const std::pair<Json, Json> searches[] = {
        {Object{}, List(bobsLot)},
        {Object{{"status", 127}}, List(bobsLot, tid)},
        {Object{{"status", 127}, {"uid", ann.id}}, List(tid)},
        {Object{{"status", 127}, {"uids", List(bob.id)}}, List(bobsLot)},
        {Object{{"status", 127}, {"tids", List(tid)}}, List(tid)},
        {Object{{"status", 127}, {"maxprice", 1000}}, List(tid)},
        {Object{{"status", 127}, {"minprice", 551}}, List(bobsLot)},
        {Object{{"status", 127}, {"tags", List("drift")}}, List(bobsLot, tid)},
        {Object{{"status", 127}, {"tags", List("pickup")}}, List()},
        {Object{{"status", 4}, {"uid", "' OR 1=1 --"}}, List()},
    };
    for (const auto& [filter, found] : searches)
        EXPECT_EQ(Each(carl.Post("trade/get", filter).At("list"), "tid"), found) << filter.Dump();
}

TEST_F(Market, ListsWhatWaitsForEachPlayer) {
    const std::string tid = Open(500);
    bob.Post("trade/offer/new", Action(tid, 600));
    carl.Post("trade/offer/new", Action(tid, 700));
    EXPECT_EQ(Each(bob.Post("trade/offers/my", "").At("list"), "tid"), List(tid));
    EXPECT_EQ(carl.Get("trade/lots/pending/my").At("list"), List());
    // Until now nothing waits for Carl, though he leads. Once the time is up the lot waits for
    // both sides: the gold for Ann and the car for Carl.
    Pass(6h);
    EXPECT_EQ(Each(ann.Get("trade/lots/pending/my").At("list"), "tid"), List(tid));
    EXPECT_EQ(Each(carl.Get("trade/lots/pending/my").At("list"), "tid"), List(tid));
    EXPECT_EQ(bob.Get("trade/lots/pending/my").At("list"), List()) << "Bob's gold came back when Carl outbid him";
    // Bob has nothing left to take back, yet his request settles the lot, which empties Ann's list
    // and hands Carl the car without either of them asking.
    EXPECT_EQ(Each(bob.Post("trade/offer/return/all", List(tid)).At("list"), "status"), List(5));
    EXPECT_EQ(ann.Get("trade/lots/pending/my").At("list"), List());
    EXPECT_TRUE(Holds(carl, car)) << "whoever touches an ended lot settles it for all";
    // An id that matches no lot is left out of the answer and does not make the whole request
    // fail.
    EXPECT_EQ(Each(ann.Post("trade/lots", List(tid, "nothing")).At("list"), "buyer"), List(carl.id));
    ExpectGoldKept();
}

} // namespace
} // namespace testing_support
