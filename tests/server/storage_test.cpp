/*
 * Checks how the server keeps the objects that players store: who may read, write or delete them,
 * how many and how large they may be, and how garage elements are paid for. The tests post
 * requests as ann or bob and judge by the reply, then usually read the object or the wallet again
 * to see that a refusal changed nothing. A refusal shows as a null reply from Post or as false
 * from Does. Many steps build on what the earlier ones stored, so their order matters.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace testing_support {
namespace {

using Storage = ServerTest;

Json NewObject(const std::string& type, int read, int write, const Json& value) {
    // The owner is left null for the server to fill in, and there is no id, which is what tells a
    // new object from a stored one in the tests below.
    return Object{{"owner", nullptr}, {"type", type}, {"read", read}, {"write", write}, {"value", value}};
}

TEST_F(Storage, AFailedLoadCannotWipeWhatIsStored) {
    const Json empty = NewObject("Notes", 1, 1, Object());
    EXPECT_TRUE(ann.Post("player/storage/get/my", Object{{"type", "Notes"}}).IsNull());
    Json object = ann.Post("player/storage/create/my", empty);
    EXPECT_EQ(object.At("owner"), Json(ann.id));
    object["value"]["text"] = "kept";
    EXPECT_EQ(ann.Post("player/storage/save/my", object), object);

    // Creating a type that already exists gives back the stored object with its text, not the
    // empty one sent. A client that failed to load its notes and starts afresh therefore gets them
    // back.
    EXPECT_EQ(ann.Post("player/storage/create/my", empty), object);
    // Without an id the save is refused, even though Ann does own an object of this type.
    EXPECT_TRUE(ann.Post("player/storage/save/my", empty).IsNull());
    // Bob sends Ann's object, id and all; whatever he gets back, it is not under her id, and the
    // next line shows hers unchanged.
    EXPECT_NE(bob.Post("player/storage/save/my", object).At("id"), object.At("id"));
    EXPECT_EQ(ann.Post("player/storage/get/my", Object{{"type", "Notes"}}), object);
}

TEST_F(Storage, APlayerKeepsNoMoreObjectsNorLargerOnesThanTheServerAllows) {
    settings.limits = {.storageObjects = 2, .storageObjectBytes = 100};
    // A second server on the same data folder, with tighter limits. Ann keeps the token she has
    // and only changes the URL.
    const server::Server strict(settings);
    ann.url = strict.Url();
    const std::string largest(98, 'x'); // 100 bytes with its quotes

    Json first = ann.Post("player/storage/create/my", NewObject("First", 9, 9, largest));
    EXPECT_EQ(first.At("value"), Json(largest));
    // One more letter makes 99 and two quotes, 101 bytes, one over the limit. The refused object
    // takes up no place, so the same type can be created on the next line.
    EXPECT_TRUE(ann.Post("player/storage/create/my", NewObject("Second", 9, 9, largest + 'x')).IsNull());
    const Json second = ann.Post("player/storage/create/my", NewObject("Second", 9, 9, 2));
    EXPECT_TRUE(ann.Post("player/storage/create/my", NewObject("Third", 9, 9, 3)).IsNull());

    // An object that was small enough when created must not outgrow the limit later, by either of
    // the two save routes; the stored value stays the 98 letters.
    first["value"] = largest + 'x';
    EXPECT_TRUE(ann.Post("player/storage/save/my", first).IsNull());
    EXPECT_FALSE(ann.Does("player/storage/save", first));
    EXPECT_EQ(ann.Post("player/storage/get/my", Object{{"type", "First"}}).At("value"), Json(largest));

    // Deleting gives the place back: with Second gone, First and Third make two again.
    EXPECT_TRUE(ann.Does("player/storage/delete", second));
    EXPECT_TRUE(ann.Post("player/storage/create/my", NewObject("Third", 9, 9, 3)).IsObject());
}

TEST_F(Storage, TheStoredRightsDecide) {
    // Five objects, each named after the right it is stored with, so that a list of types reads as
    // a list of rights.
    for (const int right : {0, 1, 2, 3, 9})
        ann.Post("player/storage/create/my", NewObject(std::to_string(right), right, right, 1));
    const auto expectOpenToBob = [&](const Json& types) {
        EXPECT_EQ(Each(bob.Post("player/storage/list", ann.id).At("list"), "type"), types);
        for (const char* type : {"0", "1", "2", "3", "9"}) {
            // Bob claims the open right 9 for reading and writing in each request. Only the right
            // stored with the object may count, so the claim must not help him. The id is empty,
            // which leaves owner and type to name the object.
            const Object request{{"id", ""},  {"owner", ann.id}, {"type", type},
                                 {"read", 9}, {"write", 9},      {"value", 2}};
            const bool isOpen = std::ranges::count(types.AsArray(), Json(type));
            EXPECT_EQ(bob.Does("player/storage/save", request), isOpen) << type;
            // Ann stored 1 and Bob saves 2, so reading 2 shows that his save was kept, while a
            // closed object gives him null.
            EXPECT_EQ(bob.Post("player/storage/get/others", request).At("value"), isOpen ? Json(2) : Json()) << type;
        }
    };

    // Bob following Ann opens nothing beyond 9. Right 2 opens once Ann follows him back, and right
    // 3 once he has joined her club; 0 and 1 stay closed to him throughout.
    bob.Does("followers/follow", ann.id);
    expectOpenToBob(List("9"));
    ann.Does("followers/follow", bob.id);
    expectOpenToBob(List("2", "9"));
    ann.Does("club/create", "Hoppers");
    ann.Does("club/my/invite/player", bob.id);
    bob.Does("club/request/accept", Object{{"ClubName", "Hoppers"}});
    expectOpenToBob(List("2", "3", "9"));

    const Json own = ann.Post("player/storage/get/my", Object{{"type", "1"}});
    EXPECT_FALSE(bob.Does("player/storage/delete", own));
    EXPECT_TRUE(ann.Does("player/storage/delete", own));
    EXPECT_EQ(Each(ann.Get("player/storage/list").At("list"), "type"), List("0", "2", "3", "9"));
}

TEST_F(Storage, AFreeGarageSaveAddsNoElement) {
    const Json lamp = R"({"elements":[{"id":"lamp"}]})"_json;
    EXPECT_TRUE(ann.Post("player/storage/create/my", NewObject("GarageCustomizeStorage", 9, 1, lamp)).IsNull());
    Json garage = ann.Post("player/storage/create/my", NewObject("GarageCustomizeStorage", 9, 1, Object()));
    // The free routes refuse a new element, so the lamp is put straight into the database file.
    // The statement has no WHERE and changes every stored object, which is right only while the
    // garage is the single one.
    server::Database(settings.dataFolder / "server.db").Run("UPDATE storage_objects SET value = ?", lamp);

    // Each allowed save becomes the starting point of the next row. The lamp may move and may be
    // removed, but the last row fails because by then the garage is empty and the lamp would be
    // new again. The row with a capital letter shows that another spelling of the key does not get
    // an element through.
    const std::pair<Json, bool> saves[] = {
        {R"({"elements":[{"id":"lamp","position":{"x":1}}]})"_json, true},
        {R"({"elements":[{"id":"lamp"},{"id":"lamp"}]})"_json, false},
        {R"({"Elements":[{"id":"sofa"}]})"_json, false},
        {R"({"elements":[]})"_json, true},
        {lamp, false},
    };
    for (const auto& [value, allowed] : saves) {
        garage["value"] = value;
        EXPECT_EQ(ann.Post("player/storage/save/my", garage).IsObject(), allowed) << value.Dump();
        EXPECT_EQ(ann.Does("player/storage/save", garage), allowed) << value.Dump();
    }
}

// New elements are paid with a cart that the server priced and signed for this player, once, and cost all that it
// signed, in gold and money alike, whatever the cart that comes back with the purchase says.
TEST_F(Storage, NewGarageElementsArePaidWithASignedCartOnce) {
    Json garage = ann.Post("player/storage/create/my", NewObject("GarageCustomizeStorage", 9, 1, Object()));
    // Asks the server for a signed cart. Each line claims a price of 1 gold, which the server has
    // to replace with its own.
    const auto sign = [](Player& player, const std::vector<std::string>& ids) {
        Json::Array lines;
        for (const std::string& id : ids)
            lines.push_back(Object{{"id", id}, {"type", "BuildingElementsDB"}, {"price", Object{{"Gold", 1}}}});
        return player.Post("shop/cart/calculate/general", Object{{"products", lines}});
    };
    // The elements are the whole garage after the purchase, not just the additions. Gives the
    // stored elements, or null when refused; null differs from an empty array, so the row with
    // nothing new can be told from a success.
    const auto buy = [&](const Json& elements, Json cart) {
        Json purchase = garage;
        purchase["value"] = Object{{"elements", elements}};
        const Json transaction =
            Object{{"sourceWallet", "Me"}, {"targetWallet", "Game.Shop.GarageCustom"}, {"cart", std::move(cart)}};
        const Json reply =
            ann.Post("player/storage/buy/and/save", Object{{"storage", purchase}, {"transaction", transaction}});
        return reply.IsNull() ? reply : reply.At("storage").At("value").At("elements");
    };
    const Json crate = Object{{"id", "Garage/crate"}};
    const Json cone = Object{{"id", "Garage/traffic-cone"}};
    const int64_t gold = ann.Balance("Gold");
    const int64_t money = ann.Balance("Money");

    const Json crateCart = sign(ann, {"Garage/crate"});
    EXPECT_EQ(crateCart.At("price").At("Gold"), Json(3)) << "the client's prices are ignored";
    Json unsignedCart = crateCart;
    unsignedCart["sign"] = nullptr;
    Json forgedCart = crateCart;
    forgedCart["sign"] = "made-up";
    // Keeps the valid signature but claims 1 gold; the purchase must still cost the signed 3 gold
    // and 300 money.
    Json cheapCart = crateCart;
    cheapCart["price"] = Object{{"Gold", 1}};
    // Two crates and a cone are signed for 6 gold and 720 money, but the cart sent back mentions
    // the gold alone. After the first crate Ann has 700 money left, so she cannot pay.
    Json goldCart = sign(ann, {"Garage/crate", "Garage/crate", "Garage/traffic-cone"});
    goldCart["price"] = Object{{"Gold", 6}};

    // The rows run in order on one garage. The first five must neither add an element nor use up
    // the signature, because the sixth row buys with that same signature. From then on one crate
    // is stored, so later rows list it again beside what is new.
    const std::tuple<const char*, Json, Json, bool> purchases[] = {
        {"unsigned", Json::Array{crate}, unsignedCart, false},
        {"forged signature", Json::Array{crate}, forgedCart, false},
        {"another player's cart", Json::Array{crate}, sign(bob, {"Garage/crate"}), false},
        {"more than was signed", Json::Array{crate, cone}, crateCart, false},
        {"nothing new", Json::Array{}, crateCart, false},
        {"signed, at the signed price", Json::Array{crate}, cheapCart, true},
        {"a signature used once already", Json::Array{crate, crate}, crateCart, false},
        {"enough gold but too little money", Json::Array{crate, crate, crate, cone}, goldCart, false},
        {"an element sold for money alone", Json::Array{crate, cone}, sign(ann, {"Garage/traffic-cone"}), true},
    };
    for (const auto& [what, elements, cart, allowed] : purchases)
        EXPECT_EQ(buy(elements, cart) == elements, allowed) << what;
    EXPECT_EQ(ann.Balance("Gold"), gold - 3);
    EXPECT_EQ(ann.Balance("Money"), money - 300 - 120);
    EXPECT_EQ(ann.Post("player/storage/get/my", Object{{"type", "GarageCustomizeStorage"}})
                  .At("value")
                  .At("elements")
                  .AsArray()
                  .size(),
              2u);
}

// What a hand-made request might put in a garage: none of it is stored, by any of the routes that write one.
TEST_F(Storage, AGarageWithAPathAnUnknownModelOrTooManyElementsIsRefused) {
    Json garage = ann.Post("player/storage/create/my", NewObject("GarageCustomizeStorage", 9, 1, Object()));
    const Json crate = Object{{"id", "Garage/crate"}};
    // Parentheses, not braces: 1000 copies of a model that is on sale, so only the amount is out
    // of the ordinary.
    Json::Array thousand(1000, crate);
    const std::pair<const char*, Json> garages[] = {
        {"a path", Json::Array{Object{{"id", "../../server.db"}}}},
        {"an unknown model", Json::Array{Object{{"id", "Garage/rocket"}}}},
        {"a thousand elements", thousand},
    };
    for (const auto& [what, elements] : garages) {
        std::vector<std::string> ids;
        for (const Json& element : elements.AsArray())
            ids.push_back(element.At("id").AsText());
        Json::Array lines;
        for (const std::string& id : ids)
            lines.push_back(Object{{"id", id}, {"type", "BuildingElementsDB"}});
        // The cart is requested for exactly the elements that are then sent, so the purchase does
        // not fail for a mismatch between the two.
        const Json cart = ann.Post("shop/cart/calculate/general", Object{{"products", lines}});
        Json object = garage;
        object["value"] = Object{{"elements", elements}};
        const Json transaction =
            Object{{"sourceWallet", "Me"}, {"targetWallet", "Game.Shop.GarageCustom"}, {"cart", cart}};
        EXPECT_TRUE(
            ann.Post("player/storage/buy/and/save", Object{{"storage", object}, {"transaction", transaction}}).IsNull())
            << what;
        EXPECT_TRUE(ann.Post("player/storage/save/my", object).IsNull()) << what;
        EXPECT_FALSE(ann.Does("player/storage/save", object)) << what;
    }
    // Still the empty object it was created with, after three tries for each garage.
    EXPECT_EQ(ann.Post("player/storage/get/my", Object{{"type", "GarageCustomizeStorage"}}).At("value"), Object());
}

} // namespace
} // namespace testing_support
