/*
 * Checks what the server makes of its content files: the price lists and texts it serves, the
 * mistakes that stop its start, and the redeem codes. Two suites use the same fixture under
 * different names, while the one for shipped content starts a server of its own.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

using Catalogue = ServerTest;
using RedeemCodes = ServerTest;

TEST_F(Catalogue, ServesPriceListsAndTexts) {
    EXPECT_EQ(Each(ann.Post("game/data", "AutodealerLib").At("list"), "key"), List("Cheap", "Fine"));
    EXPECT_EQ(ann.Post("game/price", Object{{"id", "AutodealerLib"}, {"productId", "Fine"}}),
              R"({"key":"Fine","gold":1005,"goldDiscount":15,"money":600,"moneyDiscount":0})"_json);
    EXPECT_EQ(ann.Post("game/data", "notifications").At("list"), R"({"400":"%nick follows you"})"_json);
    // An unknown list and an unknown product both answer null, not an error.
    EXPECT_TRUE(ann.Post("game/data", "Unknown").IsNull());
    EXPECT_TRUE(ann.Post("game/price", Object{{"id", "AutodealerLib"}, {"productId", "Unknown"}}).IsNull());
}

TEST_F(Catalogue, AMistakeStopsTheStartAndNamesTheFile) {
    for (const char* odd : {R"({"price": {"money": -1}})",
                            R"({"price": {"money": 5}, "tuning": {"paintParams": [{"partType": "ROOF"}]}})"}) {
        // Both rounds write the same file, so the second mistake replaces the first and is tested
        // alone.
        engine::WriteTextFile(settings.contentFolder / "cars/Odd.json", odd, engine::FileKind::Replaceable);
        EXPECT_THAT([&] { server::Server{settings}; },
                    testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Odd.json")))
            << odd;
    }
}

TEST(ShippedContent, ANewPlayerAffordsOneCarAndWithTheCodeASecond) {
    const engine::TemporaryFolder folder;
    // Just the data folder is set, so the content comes from the default place and not from the
    // fixture's files.
    const server::Server server({.dataFolder = folder.path});
    const Player player(server.Url(), "device");
    for (const char* list : {"TuningShopProducts", "AccessoriesPriceList"})
        EXPECT_TRUE(player.Post("game/data", list).At("list").IsArray()) << list;

    const Json cars = player.Post("game/data", "AutodealerLib").At("list");
    // Tries the listed cars at their listed prices and stops at the first that can be bought, so
    // one call buys at most one car.
    const auto buyOne = [&] {
        return std::ranges::any_of(cars.AsArray(), [&](const Json& car) {
            return player.Does("vehicles/buy", Purchase(car.At("key").AsText(), "MONEY", car.At("money").AsInteger()));
        });
    };
    EXPECT_TRUE(buyOne());
    // Every car on the list is tried again and none is affordable, until the code brings more
    // money.
    EXPECT_FALSE(buyOne());
    player.Post("redeemcode/activate", "LOWANDSLOW");
    EXPECT_TRUE(buyOne());
}

TEST_F(RedeemCodes, GrantOnceToEachPlayer) {
    const auto status = [](const Player& player, const char* code) {
        return player.Post("redeemcode/activate", code).At("status");
    };
    // Of several requests at the same moment exactly one may get status 0, and the balance shows a
    // single grant.
    EXPECT_EQ(CountAtOnce([&] { return status(ann, "CASH") == Json(0); }), 1);
    EXPECT_EQ(ann.Balance("Money"), 1050);
    // Status 1 means that this player has used the code before, 0 that it was granted, and 2
    // answers the code OLD. Bob's 0 shows that the use is counted for each player.
    EXPECT_EQ(List(status(ann, "CASH"), status(bob, "CASH"), status(ann, "OLD"), status(ann, "CAR")), List(1, 0, 2, 0));
    EXPECT_EQ(Each(ann.Get("vehicles/list/my").At("Vehicles"), "carID"), List("Fine"));

    EXPECT_TRUE(ann.Post("redeemcode/activate", "UNKNOWN").IsNull());
    EXPECT_TRUE(ann.Post("redeemcode/activate", "TOOMUCH").IsNull());
    // A refused code must leave nothing behind, neither in the balance nor among the gifts.
    EXPECT_EQ(ann.Balance("Gold"), 1000);
    EXPECT_EQ(ann.Get("reward/gifts"), List());
}

} // namespace
} // namespace testing_support
