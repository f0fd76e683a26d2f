/*
 * Checks buying, selling, renaming, liking and picturing cars through the server's requests.
 * Purchases are built as JSON, altered by small helpers that work on copies, and sent; the tests
 * then compare what the server stored, the balances and the garage. Players start with 1000 Gold,
 * 1000 Money and no cars. Some tests also open the server's database beside it, to check the
 * ledger or to set flags straight in the table.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

using Vehicles = ServerTest;

/// The shared stock build with the car's own paint and grill, and its wheels where its body has them.
Json FineAsSold() {
    // Compared as a whole with the stored build, so a key that the server adds or leaves out fails
    // a test just as a wrong value does.
    return R"({"paintParams": [{"partType": "BODY", "color": "#1440A8"}, {"partType": "RIMS", "color": "#F2F3F5"}],
               "power": 1500, "visualDetails": {"roof": 0, "grill": 1},
               "suspensionSettingsData": {"wbFront": 0.8, "wbBack": 0.8, "wbLengthFront": 1.4, "wbLengthBack": -1.4}})"_json;
}

Json WithBuild(Json purchase, Json build) {
    purchase["data"]["tuning"] = std::move(build);
    return purchase;
}

Json Changed(Json build, std::string_view key, Json value) {
    // Replaces the whole value under the key: paint given for BODY alone leaves no entry for RIMS.
    build[key] = std::move(value);
    return build;
}

void ExpectBalancedBooks(server::Database db) {
    // Each transfer has to add up to zero in each currency: 100 taken from one account must arrive
    // in others.
    EXPECT_FALSE(db.Has("SELECT 1 FROM ledger GROUP BY transfer, currency HAVING sum(amount) != 0"));
    // What EXCEPT leaves over is a sum that `balances` does not hold. Columns are matched by
    // position, so that table must have just account, currency and amount, in this order.
    EXPECT_FALSE(
        db.Has("SELECT account, currency, sum(amount) FROM ledger GROUP BY 1, 2 EXCEPT SELECT * FROM balances"));
}

TEST_F(Vehicles, ABoughtCarIsPaidForAndBelongsToTheBuyer) {
    Json purchase = Purchase("Fine", "Gold", 855);
    // Claims that the buyer has no say in; the stored car shows Ann as owner, no trade and no
    // likes.
    purchase["data"]["UID"] = bob.id;
    purchase["data"]["likedBy"] = List(bob.id);
    purchase["data"]["intrade"] = true;
    const std::string first = ann.Buy(purchase);
    const std::string second = ann.Buy(CheapCar());

    EXPECT_EQ(ann.Balance("Gold"), 145);
    EXPECT_EQ(ann.Balance("Money"), 900);
    EXPECT_EQ(ann.Vins(), List(first, second));
    const Json car = ann.Post("vehicles/vehicle/my", first);
    EXPECT_EQ(List(car.At("UID"), car.At("intrade"), car.At("likedBy"), car.At("owners")),
              List(ann.id, false, List(), List()));
    EXPECT_EQ(car.At("tuning"), FineAsSold());
    // The model's facts, not the ones that the game sent.
    EXPECT_EQ(car.At("statics"), R"([{"k": "brand", "v": "HARRIS"}, {"k": "year", "v": "1964"},
        {"k": "type", "v": "Coupe"}, {"k": "country", "v": "USA"}])"_json);
    EXPECT_EQ(ann.Post("vehicles/vehicle/my", second).At("statics"), List()) << "a model without a catalogue entry";
    EXPECT_EQ(ann.NotificationTypes(), List(1, 800, 800));
    EXPECT_EQ(List(ann.Stat("-271290024"), ann.Stat("-1588919399")), List(2, 855));
}

TEST_F(Vehicles, AFaultyPurchaseCostsNothing) {
    const auto withVin = [](const std::string& vin) {
        Json purchase = CheapCar();
        purchase["data"]["VIN"] = vin;
        return purchase;
    };
    Json paidByBob = CheapCar();
    paidByBob["transaction"]["sourceWallet"] = bob.id;

    // Fine costs 855 Gold, so 1 is too little, and 1005 is more than both the price and Ann's
    // 1000. A VIN is refused when it holds a path, begins with another model's name or is already
    // Bob's, and a build when it is text or a list.
    for (const Json& purchase :
         {Purchase("Fine", "Gold", 1), Purchase("Fine", "Gold", 1005), Purchase("Cheap", "Gold", 0),
          Purchase("Cheap", "MONEY", -100), Purchase("Cheap", "XP", 100), Purchase("Unknown", "MONEY", 100),
          withVin("Cheap_../../secret"), withVin("Fine_" + engine::NewGuid()), withVin(bob.Buy(CheapCar())), paidByBob,
          WithBuild(CheapCar(), "tuned"), WithBuild(CheapCar(), List())})
        EXPECT_FALSE(ann.Does("vehicles/buy", purchase)) << purchase.Dump();
    EXPECT_EQ(List(ann.Balance("Money"), ann.Balance("Gold"), ann.Vins()), List(1000, 1000, List()));
    ExpectBalancedBooks(server::Database(settings.dataFolder / "server.db"));
}

TEST_F(Vehicles, TheShowroomsChoicesOfBodyPartsAreKept) {
    // Each choice stands on its own: the roof, then the grill, which is never left off, then parts that the stock
    // car goes without.
    Json build = FineAsSold();
    // Of the two parts sent as -1, `windows` is stored and `CoolerAir` is not, so the server does
    // not simply drop every -1.
    build["visualDetails"] = R"({"roof": 1, "grill": 0, "Visor": 0, "CoolerAir": -1, "windows": -1})"_json;
    const std::string vin = ann.Buy(WithBuild(Purchase("Fine", "MONEY", 600), build));

    build["visualDetails"].Erase("CoolerAir"); // as the stock car has it
    EXPECT_EQ(ann.Post("vehicles/vehicle/my", vin).At("tuning"), build);
    EXPECT_EQ(ann.Balance("Money"), 400);
}

TEST_F(Vehicles, APurchaseGetsTheStockBuildForWhatTheShowroomDoesNotOffer) {
    const Json stock = FineAsSold();
    const auto withPart = [&](std::string_view key, Json index) {
        Json build = stock;
        build["visualDetails"][key] = std::move(index);
        return build;
    };
    const Json accessory = R"([{"id": "Spoiler", "accessories": [{"prefabName": "Wing_3"}]}])"_json;
    // Each build differs from stock under one key or in one body part, so a failure points to one
    // rule. The parts include indexes beyond those offered, a number as text and a fraction.
    const Json sent[] = {
        Changed(stock, "paintParams", R"([{"partType": "BODY", "colorType": "Candy", "color": "#FFD700"}])"_json),
        Changed(stock, "decalsGroups", R"([{"decals": [{"id": "Flames"}]}])"_json),
        Changed(stock, "accessoryGroups", accessory),
        Changed(stock, "accessoryDynamicPoses", R"([{"prefabName": "Horn"}])"_json),
        Changed(stock, "customRims", R"({"rimsDisk": {"id": 7}})"_json),
        Changed(stock, "wheelsSettingsData", R"({"rimsID": 6, "rimsSize": 0.9})"_json),
        Changed(stock, "power", 9000),
        Changed(stock, "neon", 3),
        Changed(stock, "suspensionSettingsData", R"({"wbFront": 1.4, "suspSpringF": 900000})"_json),
        Changed(stock, "isHidden", true),
        Changed(stock, "creator", bob.id),
        withPart("roof", 2),
        withPart("roof", -1),
        withPart("grill", -1),
        withPart("Visor", 1),
        withPart("specialTuning", 0),
        withPart("molding", 1),
        withPart("windows", "0"),
        withPart("roof", 0.5),
    };
    for (const Json& build : sent) {
        // A new buyer each time, since 1000 Money pays for one car at 600 but not for two.
        const Player buyer = NewPlayer();
        const std::string vin = buyer.Buy(WithBuild(Purchase("Fine", "MONEY", 600), build));
        EXPECT_EQ(buyer.Post("vehicles/vehicle/my", vin).At("tuning"), stock) << build.Dump();
        EXPECT_EQ(buyer.Balance("Money"), 400);
    }
    // Bob, named as `creator` in one build, has gained no car by it.
    EXPECT_EQ(Each(bob.Get("vehicles/list/my").At("Vehicles"), "hidden"), List());
    ExpectBalancedBooks(server::Database(settings.dataFolder / "server.db"));
}

TEST_F(Vehicles, ARedeemedCarComesInItsStockBuild) {
    EXPECT_EQ(ann.Post("redeemcode/activate", "CAR").At("status"), Json(0));
    const Json garage = ann.Get("vehicles/list/my").At("Vehicles");
    EXPECT_EQ(ann.Post("vehicles/vehicle/my", garage.AsArray().at(0).At("VIN")).At("tuning"), FineAsSold());
}

TEST_F(Vehicles, FiftyPurchasesAtOnceWithMoneyForOneBuyOne) {
    // A repeated purchase of the same VIN also reports success, so each call makes a purchase of
    // its own; only then does a count of 1 show that the money was spent once.
    EXPECT_EQ(CountAtOnce([&] { return ann.Does("vehicles/buy", Purchase("Fine", "MONEY", 600)); }), 1);
    EXPECT_EQ(ann.Balance("Money"), 400);
    EXPECT_EQ(ann.Vins().AsArray().size(), 1u);
}

TEST_F(Vehicles, ASaleIsPaidOnceAndNeverTakesTheLastCar) {
    const std::string sold = ann.Buy(Purchase("Fine", "MONEY", 600));
    const std::string kept = ann.Buy(CheapCar());
    bob.Buy(CheapCar());
    EXPECT_FALSE(bob.Does("vehicles/sell", sold));

    EXPECT_EQ(CountAtOnce([&] { return ann.Does("vehicles/sell", sold); }), 1);
    // Rounding halves up would give 101 and thus 1101.
    EXPECT_EQ(ann.Balance("Gold"), 1100); // 100.5 goes to the even side
    EXPECT_FALSE(ann.Does("vehicles/sell", kept));
    EXPECT_EQ(ann.Vins(), List(kept));
}

TEST_F(Vehicles, AVinNamesOneCarForGood) {
    const Json purchase = CheapCar();
    const std::string vin = ann.Buy(purchase);
    EXPECT_TRUE(ann.Does("vehicles/buy", purchase)); // as after a reply that was lost
    EXPECT_FALSE(bob.Does("vehicles/buy", purchase));
    // The repeat was answered with success but changed nothing: 100 Money paid, one car, one 800.
    EXPECT_EQ(List(ann.Balance("Money"), ann.Vins(), ann.NotificationTypes()), List(900, List(vin), List(1, 800)));

    // A second car is needed, because the last one cannot be sold. After the sale the VIN stays
    // taken, for its former owner too.
    const std::string kept = ann.Buy(CheapCar());
    ASSERT_TRUE(ann.Does("vehicles/sell", vin));
    EXPECT_FALSE(ann.Does("vehicles/buy", purchase));
    EXPECT_FALSE(bob.Does("vehicles/buy", purchase));
    EXPECT_EQ(List(ann.Balance("Money"), ann.Vins(), bob.Balance("Money"), bob.Vins()),
              List(800, List(kept), 1000, List()));
    ExpectBalancedBooks(server::Database(settings.dataFolder / "server.db"));
}

TEST_F(Vehicles, ACarOnTheMarketIsHiddenAndNeitherSoldNorCounted) {
    const std::string listed = ann.Buy(CheapCar());
    const std::string driven = ann.Buy(CheapCar());
    server::Database(settings.dataFolder / "server.db").Run("UPDATE vehicles SET on_market = 1 WHERE vin = ?", listed);

    EXPECT_EQ(Each(ann.Get("vehicles/list/my").At("Vehicles"), "hidden"), List(true, false));
    EXPECT_FALSE(ann.Does("vehicles/sell", listed));
    // The listed car does not count, which makes this one the last.
    EXPECT_FALSE(ann.Does("vehicles/sell", driven));
}

TEST_F(Vehicles, OthersMayLookButNotTouch) {
    const std::string vin = ann.Buy(CheapCar());
    server::Database(settings.dataFolder / "server.db").Run("UPDATE vehicles SET private = 1 WHERE vin = ?", vin);
    EXPECT_TRUE(ann.Does("vehicles/my/rename", Object{{"VIN", vin}, {"name", "Lola'; --"}}));
    EXPECT_FALSE(bob.Does("vehicles/my/rename", Object{{"VIN", vin}, {"name", "Mine"}}));

    const Json seenByBob = bob.Post("vehicles/list", ann.id).At("Vehicles");
    // The quote and dashes come back unchanged, so the name is kept as text and not read as SQL.
    EXPECT_EQ(Each(seenByBob, "name"), List("Lola'; --"));
    EXPECT_EQ(Each(seenByBob, "hidden"), List(true));
    EXPECT_EQ(Each(ann.Get("vehicles/list/my").At("Vehicles"), "hidden"), List(false));
    EXPECT_TRUE(bob.Post("vehicles/vehicle/my", vin).IsNull());
    EXPECT_EQ(bob.Post("vehicles/preview", vin).At("VIN"), Json(vin));
}

TEST_F(Vehicles, ALikeTogglesAndTheOwnersDoesNotCount) {
    const std::string vin = ann.Buy(CheapCar());
    EXPECT_FALSE(ann.Does("vehicles/like", vin));
    EXPECT_TRUE(bob.Does("vehicles/like", vin));
    EXPECT_EQ(ann.Post("vehicles/preview", vin).At("likedBy"), List(bob.id));
    EXPECT_EQ(bob.Get("profile/my").At("likedVehicles"), List(vin));
    EXPECT_EQ(Each(bob.Get("vehicles/last/liked"), "UID"), List(ann.id));
    EXPECT_EQ(ann.Stat("1653560317"), Json(1));

    // The same request takes the like back, and the owner's statistic falls from 1 to 0 with it.
    EXPECT_TRUE(bob.Does("vehicles/like", vin));
    EXPECT_EQ(List(ann.Post("vehicles/preview", vin).At("likes"), ann.Stat("1653560317")), List(0, 0));
}

TEST_F(Vehicles, AViewerGivesOnlyTheFirstIcon) {
    const auto png = [](uint8_t widthIn256s) {
        // Just the first 24 bytes of a PNG, up to width and height. Both are big-endian, so 1
        // gives a width of 256, 2 gives 512 and 200 gives 51200; the height is always 512.
        return engine::ToBase64(engine::Bytes{0x89, 'P', 'N', 'G', 13, 10, 26,          10, 0, 0, 0, 13,
                                              'I',  'H', 'D', 'R', 0,  0,  widthIn256s, 0,  0, 0, 2, 0});
    };
    const std::string vin = ann.Buy(CheapCar());
    const auto saves = [&](const Player& player, const std::string& data) {
        return player.Does("vehicles/icon/save", Object{{"id", vin}, {"data", data}});
    };
    EXPECT_TRUE(ann.Post("vehicles/icon/get", vin).IsNull());
    EXPECT_TRUE(saves(bob, png(1)));
    EXPECT_TRUE(saves(ann, png(2)));
    // Bob's icon was taken while there was none; now that one is stored, he is refused, though the
    // owner could replace it.
    EXPECT_FALSE(saves(bob, png(1)));
    EXPECT_FALSE(saves(ann, png(200)));
    EXPECT_FALSE(saves(ann, "AAAA"));
    EXPECT_EQ(bob.Post("vehicles/icon/get", vin), Json(png(2)));
}

} // namespace
} // namespace testing_support
