/*
 * Drives the purchase of changes to a car's build through the server's requests. A test edits a
 * local copy of the car's record, has the server price a list of lines into a signed cart, and
 * sends the record back with the cart's signature. The outcome is then read anew from the server:
 * the balance and the stored build. Players start with 1000 Gold and 1000 Money, and the cheap car
 * takes 100 Money, so Gold moves only through tuning here.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

using Tuning = ServerTest;

// The name and the price of 0 Gold are the client's claims; the server keeps the name and sets its
// own price. `pid` tells apart items of one kind, such as the decals "d1" and "d2".
Json Line(int kind, std::string pid = "") {
    return Object{{"id", kind}, {"pid", std::move(pid)}, {"name", "anything"}, {"price", Object{{"Gold", 0}}}};
}

constexpr int rims = 1;
constexpr int visors = 5;
constexpr int paint = 9;
constexpr int neon = 22;
constexpr int decalGroup = 8;
constexpr int decal = 38;
constexpr int rimPartAdded = 40;

class TunedCar {
public:
    TunedCar(const Player& owner, std::string vin) : owner(owner), vin(std::move(vin)) {
        // `this->vin` is needed, as the parameter `vin` has already been moved from. The member
        // `owner` is a reference, so the player must outlive the car.
        record = owner.Post("vehicles/vehicle/my", this->vin);
    }

    Json& Build() { return record["tuning"]; }
    /// The signed cart, or null.
    Json Price(const Player& who, const Json& lines) const {
        return who.Post("shop/cart/calculate", Object{{"id", ""}, {"vin", vin}, {"products", lines}, {"sign", ""}});
    }
    bool Buy(const Player& who, const Json& cart) const {
        return who.Does("vehicles/tuning/buy", Object{{"vehicleData", record}, {"shopCartSign", cart.At("sign")}});
    }
    Json Stored() const { return owner.Post("vehicles/vehicle/my", vin).At("tuning"); }

    const Player& owner;
    std::string vin;
    Json record;
};

TEST_F(Tuning, TheServerPricesTheLinesAndTheCarKeepsWhatWasBoughtOnce) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    car.Build()["visualDetails"]["Visor"] = 0;
    car.Build()["paintParams"].AsArray().at(0)["color"] = "#1E3FA8";
    const Json cart = car.Price(ann, List(Line(visors), Line(paint)));
    EXPECT_EQ(Each(cart.At("products"), "price"),
              List(R"({"Money":0,"Gold":10,"XP":0})"_json, R"({"Money":0,"Gold":30,"XP":0})"_json));
    EXPECT_EQ(cart.At("price").At("Gold"), 40);
    EXPECT_EQ(Each(cart.At("products"), "name"), List("anything", "anything"));

    EXPECT_TRUE(car.Buy(ann, cart));
    EXPECT_EQ(ann.Balance("Gold"), 960);
    EXPECT_EQ(car.Stored().At("visualDetails").At("Visor"), 0);
    EXPECT_EQ(car.Stored().At("creator"), ann.id); // whatever the game said

    // A double click: the signature is used up.
    EXPECT_FALSE(car.Buy(ann, cart));
    EXPECT_EQ(ann.Balance("Gold"), 960);
}

// Pricing is free, so a player may ask for it without end: the server keeps only their newest few carts, for a while,
// and an older one buys nothing, as if it had never been signed.
TEST_F(Tuning, APricedCartIsKeptForAWhileAndOnlyTheNewestFew) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    car.Build()["visualDetails"]["Visor"] = 0;
    const auto carts = [&] {
        return server::Database(settings.dataFolder / "server.db").One<int>("SELECT count(*) FROM tuning_carts");
    };

    const Json expired = car.Price(ann, List(Line(visors)));
    Pass(std::chrono::duration_cast<std::chrono::seconds>(settings.limits.signedCartLife));
    // The same build and line are accepted below with `priced[1]`, so only the cart's age can be
    // the reason here.
    EXPECT_FALSE(car.Buy(ann, expired));

    std::vector<Json> priced;
    // `<=` prices one cart above the limit: with a limit of 3 there are four, `priced[0]` is
    // dropped and `priced[1]` is the oldest left.
    for (int i = 0; i <= settings.limits.signedCarts; ++i)
        priced.push_back(car.Price(ann, List(Line(visors))));
    EXPECT_EQ(carts(), settings.limits.signedCarts) << "the expired cart and the oldest of the new ones are gone";
    EXPECT_FALSE(car.Buy(ann, priced.front()));
    EXPECT_EQ(ann.Balance("Gold"), 1000);

    EXPECT_TRUE(car.Buy(ann, priced[1]));
    EXPECT_EQ(ann.Balance("Gold"), 990);
    EXPECT_EQ(carts(), settings.limits.signedCarts - 1) << "a cart that has paid is used up";
}

TEST_F(Tuning, APurchaseThatDoesNotPayForEveryChangeIsRefusedAndCostsNothing) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    TunedCar bobs(bob, bob.Buy(CheapCar()));
    const Json stored = car.Stored();
    car.Build()["visualDetails"]["Visor"] = 0;
    car.Build()["paintParams"].AsArray().at(0)["color"] = "#1E3FA8";
    bobs.Build()["visualDetails"]["Visor"] = 0;

    const Json fewer = car.Price(ann, List(Line(visors)));
    EXPECT_FALSE(car.Buy(ann, fewer));
    // Two lines for two changes, but rims do not pay for paint, so matching the number is not
    // enough.
    const Json otherKind = car.Price(ann, List(Line(visors), Line(rims)));
    EXPECT_FALSE(car.Buy(ann, otherKind));
    // Bob's cart, priced for his own car, pays for nothing of Ann's.
    const Json bobsCart = bobs.Price(bob, List(Line(visors), Line(paint)));
    EXPECT_FALSE(car.Buy(ann, bobsCart));
    // Nobody prices or buys changes to a car that is not theirs.
    EXPECT_TRUE(car.Price(bob, List(Line(visors), Line(paint))).IsNull());
    EXPECT_FALSE(bobs.Buy(ann, bobsCart));

    EXPECT_EQ(ann.Balance("Gold"), 1000);
    EXPECT_EQ(bob.Balance("Gold"), 1000);
    EXPECT_EQ(car.Stored(), stored);
    // Bob's signature still works for Bob.
    EXPECT_TRUE(bobs.Buy(bob, bobsCart));
}

TEST_F(Tuning, ItemsArePaidForOneByOneAndBuildsStayWithinTheirLimits) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    const Json decals = List(Object{{"uID", "d1"}, {"spriteID", 3}}, Object{{"uID", "d2"}, {"spriteID", 4}});
    car.Build()["decalsGroups"] = Object{{"list", List(Object{{"id", "g1"}, {"decals", decals}})}};
    // First d2 is left unpaid, then a line for d9, which the build lacks, stands in its place;
    // three lines for three items pass only when each names its own.
    EXPECT_FALSE(car.Buy(ann, car.Price(ann, List(Line(decalGroup, "g1"), Line(decal, "d1")))));
    EXPECT_FALSE(car.Buy(ann, car.Price(ann, List(Line(decalGroup, "g1"), Line(decal, "d1"), Line(decal, "d9")))));
    EXPECT_TRUE(car.Buy(ann, car.Price(ann, List(Line(decalGroup, "g1"), Line(decal, "d1"), Line(decal, "d2")))));
    EXPECT_EQ(ann.Balance("Gold"), 1000 - 30);

    Json::Array colours(11, Json("#FFFFFF"));
    // Starts from the stored record again, decals included, so that the neon is the only change.
    car.record = ann.Post("vehicles/vehicle/my", car.vin);
    car.Build()["neonColors"] = colours;
    EXPECT_FALSE(car.Buy(ann, car.Price(ann, List(Line(neon)))));
    EXPECT_EQ(ann.Balance("Money"), 900);
}

// A car's rim is loaded wherever the car is seen, so it may name only what every game ships.
TEST_F(Tuning, ACustomRimIsBoughtOnlyWithShippedPartsOnAShippedBase) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    const auto rim = [&](Json base, int model) {
        car.record = ann.Post("vehicles/vehicle/my", car.vin);
        car.Build()["customRims"] =
            Object{{"rimBaseID", std::move(base)}, {"parts", List(Object{{"id", model}, {"uID", "p1"}})}};
        return car.Buy(ann, car.Price(ann, List(Line(rimPartAdded, "p1"))));
    };
    // Each refused try differs from the accepted one in a single value: first the part, 7 for 101,
    // then the base.
    EXPECT_FALSE(rim("Rim_Custom", 7));
    EXPECT_FALSE(rim("../Cars/Fine", 101));
    EXPECT_TRUE(rim("Rim_Custom", 101));
    EXPECT_EQ(ann.Balance("Gold"), 995);
    EXPECT_EQ(car.Stored().At("customRims").At("parts"), List(Object{{"id", 101}, {"uID", "p1"}}));
}

TEST_F(Tuning, NoneOfTheOwnRecordIsTakenButTheBuild) {
    TunedCar car(ann, ann.Buy(CheapCar()));
    // The purchase goes through all the same: the forged owner, likes and model are passed over
    // and only the visor is taken.
    car.record["UID"] = bob.id;
    car.record["likes"] = 1000;
    car.record["carID"] = "Fine";
    car.Build()["visualDetails"]["Visor"] = 0;
    EXPECT_TRUE(car.Buy(ann, car.Price(ann, List(Line(visors)))));
    const Json stored = ann.Post("vehicles/vehicle/my", car.vin);
    EXPECT_EQ(List(stored.At("UID"), stored.At("likes"), stored.At("carID")), List(ann.id, 0, "Cheap"));
    EXPECT_EQ(ann.Vins(), List(car.vin));
}

} // namespace
} // namespace testing_support
