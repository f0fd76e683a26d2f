/*
 * Has Bob and Carl offer gold for a car that Ann never put up for sale, and follows each offer
 * until it is sold, deleted or withdrawn. Sending an offer moves the gold into escrow at once; a
 * sale passes it to the owner without a fee, and the other two endings give it back. Tests find
 * offers by id in the lists from GetMyOffers, press many buttons twice to show that a repeat
 * changes nothing, and compare wallets with the database through ExpectGoldKept.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

/// Ann owns two cars; Bob and Carl offer gold for the first. Everybody starts with 1000 gold.
class DirectOffers : public ServerTest {
protected:
    // The second car lets Ann sell the first, since an owner cannot sell their only one.
    DirectOffers() {
        car = ann.Buy(CheapCar());
        ann.Buy(CheapCar());
    }

    static Json OfferFor(const std::string& vin, const Player& owner, int gold) {
        return Object{{"OfferPrice", gold}, {"OfferCarData", Object{{"VIN", vin}}}, {"OtherUID", owner.id}};
    }

    // Selling, deleting and cancelling name the offer in this body, while GetBoughtCar takes the
    // bare id.
    static Json Naming(const std::string& offer) { return Object{{"OfferID", offer}}; }

    /// The ids of one of a player's lists.
    static Json Ids(const Player& player, std::string_view list) {
        return Each(player.Get("GetMyOffers").At(list), "ID");
    }

    // Meant for moments when exactly one offer waits for the player; any other number fails the
    // test. An empty list gives an empty id, because front() may not be called on it.
    static std::string OnlyReceived(const Player& player) {
        const Json received = player.Get("GetMyOffers").At("received");
        EXPECT_EQ(received.AsArray().size(), 1u);
        return received.AsArray().empty() ? "" : received.AsArray().front().At("ID").AsText();
    }

    static bool Holds(const Player& player, const std::string& vin) {
        const Json vins = player.Vins();
        return std::ranges::find(vins.AsArray(), Json(vin)) != vins.AsArray().end();
    }

    /// The players' gold with what waits in escrow is what they started with, each transfer sums to zero, and the
    /// escrow holds exactly the offers that wait.
    void ExpectGoldKept() const {
        // No fee account is counted here, as direct sales charge none. A test that also completes
        // a sale on the market would lose its fee from this sum.
        server::Database db(settings.dataFolder / "server.db");
        EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
        EXPECT_EQ(db.One<int64_t>("SELECT sum(amount) FROM balances WHERE currency = 'Gold' AND (account IN"
                                  " (SELECT id FROM players) OR account = 'Game.Offers.Escrow')"),
                  1000 * db.One<int64_t>("SELECT count(*) FROM players"));
        // The escrow account may have no row before the first offer, which counts as 0.
        EXPECT_EQ(db.Find<int64_t>("SELECT amount FROM balances WHERE account = 'Game.Offers.Escrow'").value_or(0),
                  db.One<int64_t>("SELECT coalesce(sum(price), 0) FROM direct_offers WHERE state = 0"));
    }

    int64_t Gold(const Player& player) const { return player.Balance("Gold"); }

    Player carl = NewPlayer();
    std::string car;
};

TEST_F(DirectOffers, TheOwnerSellsForTheOfferAndTheOtherBidderTakesTheGoldBack) {
    EXPECT_TRUE(bob.Does("SendOffer", OfferFor(car, ann, 300)));
    EXPECT_TRUE(bob.Does("SendOffer", OfferFor(car, ann, 300))) << "a retry after a lost answer";
    // The same price again passes as a retry and takes nothing more, but another price is a second
    // offer. Bob still has 700, so it is not refused for want of gold.
    EXPECT_FALSE(bob.Does("SendOffer", OfferFor(car, ann, 400))) << "one waiting offer for a car";
    EXPECT_TRUE(carl.Does("SendOffer", OfferFor(car, ann, 200)));
    EXPECT_EQ(List(Gold(bob), Gold(carl)), List(700, 800)) << "the gold waits in escrow, once";
    ExpectGoldKept();

    const Json received = ann.Get("GetMyOffers").At("received");
    EXPECT_EQ(Each(received, "UID"), List(carl.id, bob.id)) << "the bidders, newest first";
    EXPECT_EQ(Each(received, "OfferPrice"), List(200, 300));
    EXPECT_EQ(received.AsArray()[1].At("CarData").At("VIN"), Json(car));
    // Newest first puts Carl's offer at 0 and Bob's at 1.
    const std::string bobs = received.AsArray()[1].At("ID").AsText();
    EXPECT_EQ(Ids(bob, "sent"), List(bobs));
    EXPECT_EQ(ann.Post("GetCarPreviewFromOffers", car).At("VIN"), Json(car));
    EXPECT_EQ(bob.Post("GetCarPreviewFromSent", car).At("carID"), Json("Cheap"));

    EXPECT_TRUE(ann.Does("SellCar", Naming(bobs)));
    EXPECT_TRUE(ann.Does("SellCar", Naming(bobs))) << "sold once, whatever is pressed twice";
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl)), List(1300, 700, 800));
    EXPECT_TRUE(Holds(bob, car));
    EXPECT_FALSE(Holds(ann, car));
    EXPECT_EQ(Each(bob.Post("vehicles/vehicle/my", car).At("owners"), "uid"), List(ann.id));
    EXPECT_EQ(Ids(bob, "completed"), List(bobs));
    EXPECT_EQ(Ids(bob, "sent"), List());
    EXPECT_EQ(bob.Post("GetCarPreviewFromSold", car).At("UID"), Json(bob.id));
    ExpectGoldKept();

    // Carl's offer was for a car that Ann no longer has: she can only delete it, and he has his gold back.
    const std::string carls = OnlyReceived(ann);
    // Selling to Bob did not settle Carl's offer: his 200 stays in escrow until Ann deletes it or
    // he cancels.
    EXPECT_FALSE(ann.Does("SellCar", Naming(carls)));
    EXPECT_TRUE(ann.Does("DeleteOffer", Naming(carls)));
    EXPECT_TRUE(ann.Does("DeleteOffer", Naming(carls)));
    EXPECT_FALSE(carl.Does("CancelOffer", Naming(carls))) << "it is settled already";
    EXPECT_EQ(Gold(carl), 1000);
    EXPECT_EQ(Ids(ann, "received"), List());

    EXPECT_FALSE(carl.Does("GetBoughtCar", bobs)) << "only the buyer takes it";
    // The car is Bob's since the sale; this only clears the offer from his completed list, and a
    // repeat is accepted.
    EXPECT_TRUE(bob.Does("GetBoughtCar", bobs));
    EXPECT_TRUE(bob.Does("GetBoughtCar", bobs));
    EXPECT_EQ(Ids(bob, "completed"), List());
    EXPECT_TRUE(bob.Does("vehicles/my/rename", Object{{"vin", car}, {"name", "Bought"}})) << "and drives it";
    ExpectGoldKept();
}

TEST_F(DirectOffers, TheBidderTakesAWaitingOfferBack) {
    EXPECT_TRUE(bob.Does("SendOffer", OfferFor(car, ann, 1000))) << "all of the gold";
    const std::string offer = OnlyReceived(ann);
    EXPECT_FALSE(ann.Does("CancelOffer", Naming(offer))) << "only the bidder takes it back";
    EXPECT_FALSE(carl.Does("DeleteOffer", Naming(offer))) << "only the owner deletes it";
    EXPECT_TRUE(bob.Does("CancelOffer", Naming(offer)));
    EXPECT_TRUE(bob.Does("CancelOffer", Naming(offer)));
    // The offer is settled, so the owner can no longer accept it and be paid from gold that has
    // gone back.
    EXPECT_FALSE(ann.Does("SellCar", Naming(offer)));
    EXPECT_EQ(List(Gold(ann), Gold(bob)), List(1000, 1000));
    EXPECT_TRUE(Holds(ann, car));
    EXPECT_TRUE(ann.Post("GetCarPreviewFromOffers", car).IsNull()) << "nothing waits for her any more";
    EXPECT_TRUE(bob.Does("SendOffer", OfferFor(car, ann, 500))) << "and he may offer again";
    ExpectGoldKept();
}

TEST_F(DirectOffers, RefusesOffersAndSalesThatBreakTheRules) {
    const std::string bobsOnly = bob.Buy(CheapCar());
    const Json refusedOffers[] = {
        OfferFor(car, ann, 0),    OfferFor(car, ann, -5),       OfferFor(car, ann, 1001),
        OfferFor(car, carl, 100), OfferFor(bobsOnly, bob, 100), OfferFor("Cheap_nothing", ann, 100),
    };
    // Bob tries no gold, negative gold, one coin more than he has, a car that the named owner does
    // not hold, his own car, and a car that does not exist.
    for (const Json& offer : refusedOffers)
        EXPECT_FALSE(bob.Does("SendOffer", offer)) << offer.Dump();
    EXPECT_TRUE(carl.Post("GetCarPreviewFromSent", car).IsNull()) << "he made no offer";

    // Bob's only car cannot go; nor can a car that is on the market meanwhile.
    EXPECT_TRUE(ann.Does("SendOffer", OfferFor(bobsOnly, bob, 100)));
    EXPECT_FALSE(bob.Does("SellCar", Naming(OnlyReceived(bob))));
    EXPECT_TRUE(carl.Does("SendOffer", OfferFor(car, ann, 100)));
    const Json lot = Object{{"vin", car}, {"price", Object{{"price", 50}}}, {"period", 6}, {"type", 1}};
    EXPECT_TRUE(ann.Post("trade/open", lot).IsObject());
    // Ann still has a second car, so it is the open lot that stops this sale and not the last-car
    // rule.
    EXPECT_FALSE(ann.Does("SellCar", Naming(OnlyReceived(ann))));
    EXPECT_FALSE(bob.Does("SendOffer", OfferFor(car, ann, 100))) << "the market sells it now";
    EXPECT_TRUE(Holds(bob, bobsOnly));
    // A refused sale leaves its offer waiting: Ann's and Carl's 100 are still in escrow.
    EXPECT_EQ(List(Gold(ann), Gold(bob), Gold(carl)), List(900, 1000, 900));

    EXPECT_TRUE(ann.Does("followers/block", bob.id));
    // A newly bought car rules out the other reasons for refusal: it is not on the market, and Bob
    // has all his gold.
    EXPECT_FALSE(bob.Does("SendOffer", OfferFor(ann.Buy(CheapCar()), ann, 100))) << "she blocked him";
    ExpectGoldKept();
}

TEST_F(DirectOffers, ASaleAndAWithdrawalAtOnceSettleTheOfferOnce) {
    for (int round = 0; round < 4; ++round) {
        // A new car each round keeps the rounds apart and Ann above her last car. Even if Bob buys
        // all four, he spends only 200.
        const std::string vin = ann.Buy(CheapCar());
        EXPECT_TRUE(bob.Does("SendOffer", OfferFor(vin, ann, 50)));
        const std::string offer = OnlyReceived(ann);
        std::atomic<int> sold = 0;
        std::atomic<int> withdrawn = 0;
        {
            // Leaving this block joins the threads, so both counts are final when they are
            // compared.
            std::vector<std::jthread> threads;
            for (int press = 0; press < 3; ++press) {
                threads.emplace_back([&] { sold += ann.Does("SellCar", Naming(offer)); });
                threads.emplace_back([&] { withdrawn += bob.Does("CancelOffer", Naming(offer)); });
            }
        }
        // Whichever side settles the offer first also has its repeats accepted, while the other
        // side is refused each time. The counts are therefore 3 and 0, and a mix would mean that
        // the offer was settled twice.
        EXPECT_TRUE((sold == 3 && withdrawn == 0) || (sold == 0 && withdrawn == 3)) << sold << " " << withdrawn;
        EXPECT_EQ(Holds(bob, vin), sold == 3);
    }
    ExpectGoldKept();
}

} // namespace
} // namespace testing_support
