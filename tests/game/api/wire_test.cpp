/*
 * Plays two players, Ann and Bob, through one long session with a server. Expect sends a request,
 * notes its route and reads the reply into the game's record; Answer repeats or makes a call where
 * its content is needed for the next one. The steps build on each other: cars bought early are
 * tuned and reported on, and a car sold on the market becomes the subject of the direct offers. At
 * the end the noted routes are compared with the server's own list, so a route that was not tried
 * fails the test.
 */
#include "engine/base/system/folders.h"
#include "game/api/events/reward_service.h"
#include "game/api/prices/price_list.h"
#include "game/api/prices/price_service.h"
#include "game/api/profiles/social_service.h"
#include "game/api/storage/storage_object.h"
#include "game/api/vehicles/rims_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/core/records/club_data.h"
#include "game/core/records/tuning_records.h"
#include "game/decals/community/community_accessory_group.h"
#include "game/events/achievements/achievement.h"
#include "game/events/stats/stats_providers.h"
#include "game/garage/decor/garage_customize_service.h"
#include "game/market/offers/car_buy_offer.h"
#include "game/social/followers/followers_data.h"
#include "game/social/notifications/notifications_service.h"
#include "server/api/route.h"
#include "server/catalogue/catalogue.h"
#include "server/player.h"
#include "server/server.h"
#include "server/store/database.h"
#include "server/vehicles/garage.h"
#include "support/matchers.h"
#include "wire/backend/backend_session.h"
#include "wire/events/event_session.h"
#include "wire/prices/price_query.h"
#include "wire/profiles/nickname_search.h"
#include "wire/profiles/online_players.h"
#include "wire/session/jwt_payload.h"
#include "wire/trade/trade_lot.h"
#include "wire/tuning/tuning_purchase.h"
#include "wire/tuning/tuning_shop_cart.h"
#include "wire/vehicles/vehicle_icon.h"
#include "wire/vehicles/vehicle_name.h"
#include "wire/wallet/level_gift.h"

namespace game {
namespace {

using testing_support::List;
using testing_support::Object;
using testing_support::Player;

/// Every route of a real server with the real content, called with what the game sends, and its answer read into the
/// record that the game reads it into. Reading refuses a key that either end lacks and an enumerator that the game
/// does not know, so a key or a number spelt differently on one side fails here.
class Wire : public testing::Test {
protected:
    /// Reads the answer into each of the records, the first strictly and the others only refusing unknown keys.
    template <class Reply, class... Lenient>
    void Expect(const Player& player, std::string_view method, std::string_view path, const Json& body = nullptr) {
        const auto reply = player.Send(method, path, method == "GET" ? "" : body.Dump());
        // Noted before the checks, so a route that fails here is not also reported as untried at
        // the end.
        called.insert(fmt::format("{} {}", method, path));
        // An ASSERT leaves only this helper, so the test goes on with its next call after a
        // failure. Later failures may therefore follow from the first one.
        ASSERT_EQ(reply.status, 200) << path;
        SCOPED_TRACE(fmt::format("{} {}", path, reply.body));
        const Json answer = Json::Parse(reply.body);
        // The server says no with a null under status 200, so the status alone does not show a
        // refusal. For a bool, false counts as one too.
        ASSERT_FALSE(answer.IsNull()) << "refused";
        if constexpr (std::is_same_v<Reply, bool>)
            EXPECT_TRUE(answer.AsBool()) << "refused";
        EXPECT_NO_THROW(FromJson<Reply>(answer, strict));
        (ReadLeniently<Lenient>(answer), ...);
    }

    // Static, so it spells out its settings instead of using the strict member. They differ from
    // it only in letting keys be missing.
    template <class Record>
    static void ReadLeniently(const Json& answer) {
        EXPECT_NO_THROW(FromJson<Record>(answer, {.skipNulls = true, .refuseUnknown = true}));
    }

    /// What the answer holds, for the calls that follow.
    Json Answer(const Player& player, std::string_view method, std::string_view path, const Json& body = nullptr) {
        // Checks nothing and does not note the route, so each route still needs its own Expect.
        // The request really is sent again: a call that creates something creates another.
        const auto reply = player.Send(method, path, method == "GET" ? "" : body.Dump());
        return Json::Parse(reply.body);
    }

    // Uses the game's own serializer settings, so the request has the form in which the game
    // writes it.
    template <class T>
    static Json Body(const T& request) {
        return ToJson(request, JsonSerializerSettingsProvider());
    }

    // Takes the price from the catalogue read on the test's side, so the payment fits only if the
    // server charges the same. The GUID lets one player buy the same model several times.
    std::string BuyCar(const Player& player, const std::string& model) {
        const int price = catalogue.FindCarPrice(model)->MoneyToPay();
        VehicleData car;
        car.carID = model;
        car.vin = model + '_' + NewGuid();
        car.tuning = std::make_shared<CarTuningData>();
        const WalletTransaction payment = WalletTransactionBuilder()
                                              .FromMe()
                                              .To(WalletRef::Game_Shop_Autodealer())
                                              .Pay({{wire::dealerMoneyKey, price}})
                                              .AsPayment()
                                              .Build();
        Expect<bool>(player, "POST", "vehicles/buy", Body(WalletTransactionWithPayload<VehicleData>{payment, car}));
        return car.vin.ToString();
    }

    // A null passes as an absent value, but a key that only one side knows is an error in either
    // direction.
    const JsonSettings strict{.skipNulls = true, .refuseUnknown = true, .refuseMissing = true};
    // The order of these members matters: the server needs the folder, and the players need the
    // server's address. They are destroyed in reverse, so the server stops before its folder goes.
    const TemporaryFolder folder;
    const server::Catalogue catalogue = server::Catalogue::Read(ContentFolder());
    server::Server server{{.dataFolder = folder.path}};
    Player ann{server.Url(), "device-of-ann"};
    Player bob{server.Url(), "device-of-bob"};
    std::set<std::string> called;
};

TEST_F(Wire, EveryAnswerReadsIntoTheGamesRecordKeyForKey) {
    Expect<std::map<std::string, Json>>(ann, "GET", "health");
    Expect<std::string>(ann, "POST", "login/with/deviceid", "device-of-ann");
    // These two sign-ins are answered with null here, which Expect would take for a refusal, so
    // they are sent directly and noted by hand.
    EXPECT_EQ(ann.Send("POST", "login/with/apple", "\"token\"").body, "null");
    EXPECT_EQ(ann.Send("POST", "login/with/google", "\"token\"").body, "null");
    called.insert({"POST login/with/apple", "POST login/with/google"});
    Expect<bool>(ann, "GET", "ValidateToken");
    const Json customId = Body(wire::BackendSignIn{wire::BackendCustomId(ann.id, "curbhop")});
    Expect<wire::BackendSession>(ann, "POST", "backend/signin/custom", customId);
    // Expect does not hand back what it read, so the sign-in is made once more to get a token to
    // refresh with.
    const std::string refreshToken = Answer(ann, "POST", "backend/signin/custom", customId).At("refreshToken").AsText();
    Expect<wire::BackendSession>(ann, "POST", "backend/session/refresh", Body(wire::BackendRefresh{refreshToken}));

    // The catalogue.
    Expect<PriceListV2>(ann, "POST", "game/data", price_lists::autodealer);
    Expect<NotificationTemplateMessages>(ann, "POST", "game/data", wire::notificationTextsName);
    Expect<PriceItemV2>(ann, "POST", "game/price", Body(wire::PriceQuery{price_lists::autodealer, "Burro"}));
    Expect<std::shared_ptr<Currency>>(ann, "GET", "currency/my");
    Expect<std::vector<Gift>>(ann, "GET", "reward/gifts");
    Expect<RedeemCode>(ann, "POST", "redeemcode/activate", catalogue.redeemOffers.at(0).code);
    // Written straight into the server's database instead of being earned, ahead of the claim for
    // the gift of level 2.
    server::Database(folder.path / "server.db").Run("INSERT INTO balances VALUES (?, 'XP', 1000)", ann.id);
    Expect<wire::LevelGift>(ann, "POST", "reward/level/gift", 2);

    // Cars.
    const std::string vin = BuyCar(ann, "Burro");
    // Bought only to be sold at the end of this part. The first car stays, since the event and the
    // statistics further down still name it.
    const std::string second = BuyCar(ann, "Regent");
    Expect<UserVehicleListDTO>(ann, "GET", "vehicles/list/my");
    // Bob asks for Ann's list here, the view of another player's cars; Ann read her own just
    // before.
    Expect<UserVehicleListDTO>(bob, "POST", "vehicles/list", ann.id);
    // A build is the game's record, which the server keeps as it came and fills from the content, which may leave
    // out what the game has a default for. The keys of the car around it are checked both ways, the build's one way.
    Expect<server::Vehicle, VehicleData>(ann, "POST", "vehicles/vehicle/my", vin);
    Expect<server::Vehicle, VehicleData>(bob, "POST", "vehicles/preview", vin);
    Expect<bool>(ann, "POST", "vehicles/my/rename", Body(wire::VehicleName{vin, "Night Train"}));
    // Comes before Ann asks for her last liked cars, so that her list has an entry whose keys can
    // be checked.
    Expect<bool>(bob, "POST", "vehicles/like", vin);
    // Tuning: a cart priced and signed for a car with a visor, and the purchase that quotes it.
    const TuningShopCart tuningCart{
        .vin = vin, .products = std::vector{TuningCartProduct{TuningDetailStates::VISORS, "", "Visor"}}};
    Expect<TuningShopCart>(ann, "POST", "shop/cart/calculate", Body(tuningCart));
    // The purchase sends the whole car, so it starts from the server's own answer and changes just
    // the visor, the one product in the cart.
    Json tuned = Answer(ann, "POST", "vehicles/vehicle/my", vin);
    tuned["tuning"]["visualDetails"]["Visor"] = 0;
    // Calculated a second time for its signature, which the purchase has to quote.
    const Json signedCart = Answer(ann, "POST", "shop/cart/calculate", Body(tuningCart));
    Expect<bool>(ann, "POST", "vehicles/tuning/buy", Body(wire::TuningPurchase{tuned, signedCart.At("sign").AsText()}));
    Expect<std::vector<LikedVehicle>>(ann, "GET", "vehicles/last/liked");
    // The explicit length keeps the zero bytes, at which a plain C string would end. The 24 bytes
    // are 8 of signature, 8 for the length and name of the IHDR chunk, and 4 each for a width and
    // a height of 16. No real image data follows, so the server must accept the icon without any.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24) + "rest";
    Expect<bool>(ann, "POST", "vehicles/icon/save", Body(wire::VehicleIcon{vin, Bytes(png.begin(), png.end())}));
    Expect<Bytes>(bob, "POST", "vehicles/icon/get", vin);
    Expect<bool>(ann, "POST", "vehicles/sell", second);

    // Goods of any price list, priced and signed in one cart.
    const PriceItemV2& anyElement = catalogue.priceLists.at(price_lists::buildingElements).at(0);
    ShopCartGeneral goods;
    goods.AddProductItem({anyElement.key, price_lists::buildingElements, std::nullopt});
    Expect<ShopCartGeneral>(ann, "POST", "shop/cart/calculate/general", Body(goods));

    // An event's session, in which the car reports what it drove.
    // A start ends the session that was open, so the one that is stopped starts last.
    Expect<wire::EventSession>(ann, "POST", "game/event/start", Body(wire::EventStart{GameplayEventType::FREE_RIDE}));
    const Json session = Answer(ann, "POST", "game/event/start", Body(wire::EventStart{GameplayEventType::FREE_RIDE}));
    const wire::CurrentVehicleStats report{vin, {{Stats::ID::VehicleDrivenDistance, {3, "inc"}}}};
    // The car's report travels as JSON text inside a string parameter, so it is serialized twice:
    // once by itself and once with the result around it.
    const wire::EventResult result{.id = session.At("id").AsText(),
                                   .params = EventParameters{{wire::vehicleStatsParameter, ToJsonText(report)}}};
    Expect<bool>(ann, "POST", "game/event/stop", Body(result));
    // A race pays what it earned once it has been stopped.
    const Json race =
        Answer(ann, "POST", "game/event/start", Body(wire::EventStart{GameplayEventType::RACE_CHECKPOINT}));
    Expect<bool>(ann, "POST", "game/event/stop", Body(wire::EventResult{.id = race.At("id").AsText()}));
    // The sign comes from the answer that started the race, so that answer is kept across the
    // stop.
    Expect<Wallet>(ann, "POST", "game/event/reward",
                   Body(wire::EventReward{.id = race.At("id").AsText(),
                                          .type = GameplayEventType::RACE_CHECKPOINT,
                                          .sign = race.At("sign").AsText()}));
    Expect<bool>(ann, "POST", "game/event/abort",
                 Body(wire::EventSession{
                     Answer(ann, "POST", "game/event/start", Body(wire::EventStart{GameplayEventType::HOPPING}))
                         .At("id")
                         .AsText()}));

    // The counters.
    Expect<BaseStatsProvider>(ann, "POST", "player/stats", ann.id);
    Expect<std::vector<std::shared_ptr<VehiclesStatsProvider>>>(ann, "POST", "player/stats/vehicles", List(vin));
    // Any achievement will do, so the first of the enumeration is sent by its name. The singular
    // and the plural route take the same body.
    Expect<bool>(ann, "POST", "player/achievement/unlock", EnumName(EnumValues(AchievementID{}).front()));
    Expect<bool>(ann, "POST", "player/achievements/unlock", EnumName(EnumValues(AchievementID{}).front()));
    Expect<AchievementSavesDto>(ann, "POST", "player/achievements", "");

    // Storage, with the decorated garage, whose new elements are bought.
    UserStorageObject<GarageCustomizeStorage> garage;
    garage.type = wire::decoratedGarageType;
    // Public for writing as well as reading, because Bob both reads and saves this garage further
    // down.
    garage.read = garage.write = StoragePermission::Public;
    garage.value = std::make_shared<GarageCustomizeStorage>();
    Expect<UserStorageObject<GarageCustomizeStorage>>(ann, "POST", "player/storage/create/my", Body(garage));
    Expect<UserStorageObject<GarageCustomizeStorage>>(ann, "POST", "player/storage/get/my",
                                                      Body(wire::MyStorageType{garage.type}));
    // The object was created without an id, so the one that the server gave it is fetched before
    // the garage is saved again.
    garage.id = Answer(ann, "POST", "player/storage/get/my", Body(wire::MyStorageType{garage.type})).At("id").AsText();
    Expect<UserStorageObject<GarageCustomizeStorage>>(ann, "POST", "player/storage/save/my", Body(garage));
    const PriceItemV2& element = catalogue.priceLists.at(price_lists::buildingElements).at(0);
    // Added only after the plain save, so the new element first reaches the server together with
    // its payment.
    garage.value->elements.push_back({.id = element.key});
    ShopCartGeneral unsignedCart;
    unsignedCart.AddProductItem({element.key, price_lists::buildingElements, std::nullopt});
    // Goes out unsigned and comes back with the server's signature, and it is this returned cart
    // that the payment is built from.
    ShopCartGeneral cart =
        FromJson<ShopCartGeneral>(Answer(ann, "POST", "shop/cart/calculate/general", Body(unsignedCart)));
    // The total is set from the catalogue's money price and names gold as well, with zero, before
    // the builder makes the payment from it.
    cart.totalPrice = Wallet{{{Wallet::MONEY, element.MoneyToPay()}, {Wallet::GOLD, 0}}};
    const WalletTransactionWithCart payment =
        WalletTransactionWithShopCartBuilder(cart, WalletRef::Me(), WalletRef::Game_Shop_GarageCustom()).Build();
    Expect<UserStorageBuyWithTransactionRequest<GarageCustomizeStorage>>(
        ann, "POST", "player/storage/buy/and/save",
        Body(UserStorageBuyWithTransactionRequest<GarageCustomizeStorage>{garage, payment}));
    Expect<UserStorageObjectMetaList>(ann, "GET", "player/storage/list");
    Expect<UserStorageObjectMetaList>(bob, "POST", "player/storage/list", ann.id);
    // The id is left empty: the object is found by its owner and its type.
    const UserStorageObjectRequest others{"", ann.id, garage.type, StoragePermission::Friends};
    Expect<UserStorageObject<GarageCustomizeStorage>>(bob, "POST", "player/storage/get/others", Body(others));
    Expect<bool>(bob, "POST", "player/storage/save", Body(garage));
    Expect<bool>(ann, "POST", "player/storage/delete", Body(garage));

    // A published accessory group, found, counted and taken back.
    auto record = AccessoryGroup::NewEmptyGroup(NewGuid(), "Fins");
    record->AddParts(std::make_shared<AccessoriesData>(BasePartData{.id = 1, .uID = NewGuid()}));
    CommunityAccessoryGroup publishedGroup(record, ann.id, "", "Bellwether");
    Expect<CommunityAccessoryGroup>(ann, "POST", "data/container/accgroups/save", Body(publishedGroup));
    Expect<CommunityAccessoryGroup>(
        bob, "POST", "data/container/accgroups/get",
        Body(UserStorageObjectRequest{record->id, {}, publishedGroup.type, StoragePermission::Public}));
    CommunityAccessoryGroupsFilter filter;
    filter.Reset();
    Expect<CommunityAccessoryGroupList>(bob, "POST", "data/container/accgroups/list", Body(filter));
    Expect<bool>(bob, "POST", "data/container/accgroups/count-installation", record->id);
    Expect<bool>(ann, "POST", "data/container/accgroups/delete", Body(publishedGroup));

    // Profiles, and who is online.
    Expect<bool>(bob, "POST", "player/rich-presence", Body(RichPresence{.state = PresenceStatus::StatusTuning}));
    Expect<bool>(bob, "GET", "player/heartbeat");
    Expect<wire::OnlinePlayers>(ann, "GET", "players/online");
    Expect<std::shared_ptr<MySocialProfile>>(ann, "GET", "profile/my");
    Expect<SocialProfile>(ann, "POST", "profile/other", bob.id);
    Expect<std::vector<std::shared_ptr<SocialProfile>>>(ann, "POST", "profiles/load/many", List(ann.id, bob.id));
    Expect<UsersPublicProfileList>(ann, "POST", "getprofiles", List(bob.id));
    // The nickname is taken from his profile, so the search is for a name that is sure to exist.
    const std::string bobsNick = Answer(ann, "POST", "profile/other", bob.id).At("Nick").AsText();
    Expect<std::vector<std::shared_ptr<SocialProfile>>>(ann, "POST", "profile/search/nick",
                                                        Body(wire::NicknameSearch{bobsNick, 0}));
    Expect<bool>(ann, "POST", "profile/avatar/change", catalogue.avatars.back().id);
    // Every GUID is new, so the name asked about here is not the one taken below. Each is 14
    // characters long: six for "annie_" and eight of the GUID.
    Expect<bool>(ann, "POST", "profile/nickname/available", "annie_" + NewGuid().substr(0, 8));
    Expect<LastChangeMessageAndTime>(ann, "GET", "profile/nickname/change-available");
    Expect<std::string>(ann, "POST", "profile/nickname/change", "annie_" + NewGuid().substr(0, 8));

    // Followers.
    Expect<bool>(ann, "POST", "followers/follow", bob.id);
    Expect<std::shared_ptr<FollowersData>>(ann, "GET", "followers/load/my");
    Expect<std::shared_ptr<FollowersOtherData>>(ann, "POST", "followers/load",
                                                Body(wire::FollowersQuery{bob.id, DateTime()}));
    Expect<std::shared_ptr<FollowersData>>(ann, "POST", "followers/v2/load", bob.id);
    Expect<bool>(ann, "POST", "followers/unfollow", bob.id);
    Expect<bool>(ann, "POST", "followers/block", bob.id);
    Expect<bool>(ann, "POST", "followers/unblock", bob.id);

    // A club, from its founding to its end.
    const std::string club = "Lows_" + NewGuid().substr(0, 6);
    // Names the member and the club together. Ann and Bob both send it, for whichever side of an
    // invitation is acting.
    const Json bobInClub = Body(wire::UIDAndClubName{bob.id, club});
    Expect<bool>(ann, "POST", "club/name/available", club);
    Expect<bool>(ann, "POST", "club/create", club);
    Expect<ClubList>(ann, "POST", "club/search", Body(wire::ClubSearch{club, 0}));
    Expect<ClubData>(ann, "POST", "club/data", club);
    Expect<ClubMember>(ann, "GET", "club/my/roles");
    Expect<bool>(ann, "POST", "club/my/new/description", "Low and slow");
    // An invitation is used up by its answer, so Bob is invited anew each time: Ann withdraws the
    // first, he rejects the second and accepts the third.
    Expect<bool>(ann, "POST", "club/my/invite/player", bob.id);
    Expect<std::vector<ClubInvite>>(ann, "GET", "club/my/request/all");
    Expect<bool>(ann, "POST", "club/my/request/delete", bobInClub);
    Expect<bool>(ann, "POST", "club/my/invite/player", bob.id);
    Expect<std::vector<ClubInvite>>(bob, "GET", "club/requests/my");
    Expect<bool>(bob, "POST", "club/request/reject", bobInClub);
    Expect<bool>(ann, "POST", "club/my/invite/player", bob.id);
    Expect<bool>(bob, "POST", "club/request/accept", bobInClub);
    Expect<bool>(ann, "POST", "club/my/member/set/role", Body(wire::ClubMember{bob.id, ClubMemberRole::ADMIN}));
    // Only a plain member is kicked.
    Expect<bool>(ann, "POST", "club/my/member/set/role", Body(wire::ClubMember{bob.id, ClubMemberRole::MEMBER}));
    Expect<bool>(ann, "POST", "club/my/member/kick", bobInClub);
    // After the kick Bob asks to join, is invited once more and accepts, so that the club has a
    // second member again for what follows.
    Expect<bool>(bob, "POST", "club/request/join", club);
    Expect<bool>(ann, "POST", "club/my/invite/player", bob.id);
    Expect<bool>(bob, "POST", "club/request/accept", bobInClub);
    // Bob is the only other member, so the random choice must fall on him. Ann can then leave, and
    // he, as the owner, can delete the club; another order would leave one of the last two calls
    // refused.
    Expect<bool>(ann, "POST", "club/my/new/random/owner", club);
    Expect<bool>(ann, "GET", "club/my/leave");
    Expect<bool>(bob, "GET", "club/my/delete");

    // The market: Bob sells a car that Ann buys at once, cancels a lot, and sells one that ends with her bid.
    const auto lotOf = [&](const std::string& car, int price, int buyNow) {
        return Body(wire::TradeLot{.vin = car,
                                   .price = wire::TradePrice::Of(price, 10),
                                   .priceBuyNow = wire::TradePrice::Of(buyNow, 10),
                                   .periodInHours = 6});
    };
    // The price matters only for a bid; cancelling and closing leave it at 0.
    const auto actionOn = [](const std::string& tid, int price = 0) {
        return Body(wire::TradeOfferAction{.offer = {.price = price}, .tradeID = tid});
    };
    // Uses Answer because the route has already been noted with Ann, who redeemed the same code
    // for herself.
    Answer(bob, "POST", "redeemcode/activate", catalogue.redeemOffers.at(0).code);
    const std::string onSale = BuyCar(bob, "Burro");
    const std::string bobsOther = BuyCar(bob, "Burro");
    BuyCar(bob, "Burro"); // to keep while the others are up
    Expect<wire::TradeLot>(bob, "POST", "trade/open", lotOf(onSale, 5, 10));
    // Expect kept no answer from the opening, so the lot's id is looked up by the car's VIN.
    const std::string boughtAtOnce = Answer(bob, "POST", "trade/lot/vehicle", onSale).At("tid").AsText();
    Expect<wire::TradeLotList>(ann, "POST", "trade/get", Body(wire::TradeFilter{}));
    Expect<wire::TradeLot>(ann, "POST", "trade/lot", boughtAtOnce);
    Expect<wire::TradeLot>(ann, "POST", "trade/lot/vehicle", onSale);
    // Bids the lot's opening price of 5 before buying it outright for 10, so that the lists of her
    // offers have something to show.
    Expect<bool>(ann, "POST", "trade/offer/new", actionOn(boughtAtOnce, 5));
    Expect<wire::TradeLotList>(ann, "POST", "trade/offers/my", "");
    Expect<wire::TradeLotList>(ann, "POST", "trade/lots", List(boughtAtOnce));
    Expect<wire::TradeLot>(ann, "POST", "trade/lot/buy/now", boughtAtOnce);
    Expect<bool>(ann, "POST", "trade/offer/return", boughtAtOnce);
    Expect<wire::TradeLotList>(ann, "POST", "trade/offer/return/all", List(boughtAtOnce));
    const std::string cancelled = Answer(bob, "POST", "trade/open", lotOf(bobsOther, 5, 0)).At("tid").AsText();
    Expect<bool>(bob, "POST", "trade/lot/cancel", actionOn(cancelled));
    // The same car goes up again once its first lot has been cancelled, this time to end with a
    // bid.
    const std::string ended = Answer(bob, "POST", "trade/open", lotOf(bobsOther, 5, 0)).At("tid").AsText();
    Expect<bool>(ann, "POST", "trade/offer/new", actionOn(ended, 5));
    // Moves the end of every lot back to its start, so the six hours need not be waited for. The
    // bid must already be in, since it decides who won.
    server::Database(folder.path / "server.db").Run("UPDATE trade_lots SET ends_at = started_at");
    Expect<wire::TradeLotList>(bob, "GET", "trade/lots/pending/my");
    // Winner and seller each collect their side, Ann the car and Bob the gold, before he closes
    // the lot.
    Expect<wire::TradeLot>(ann, "POST", "trade/lot/take/vehicle", ended);
    Expect<wire::TradeLot>(bob, "POST", "trade/lot/take/gold", ended);
    Expect<bool>(bob, "POST", "trade/lot/close", actionOn(ended));

    // Direct offers: Bob offers gold for the car that Ann bought at once, which she sells him; he offers for the one
    // she won and takes it back, and then she deletes his second offer for it.
    const auto offerFor = [&](const std::string& car, int gold) {
        CarData wanted;
        wanted.vin = car;
        return Body(BuyVehicleOfferDto{.offerPrice = gold, .offerCarData = wanted, .otherUID = UID(ann.id)});
    };
    // Reads the id of the first offer in the named list, so a step that left the list empty stops
    // the test here instead of sending a blank id.
    const auto first = [&](const Player& player, std::string_view list) {
        return Answer(player, "GET", "GetMyOffers").At(list).AsArray().at(0).At("ID").AsText();
    };
    const auto naming = [](const std::string& offer) { return Body(SimpleOfferDto{.offerID = offer}); };
    Expect<bool>(bob, "POST", "SendOffer", offerFor(onSale, 5));
    Expect<CarBuyOfferLists>(ann, "GET", "GetMyOffers");
    // The previews follow one offer as it moves: the same VIN is asked for among Ann's received
    // offers, among Bob's sent ones and, after the sale, among the sold.
    Expect<CarData>(ann, "POST", "GetCarPreviewFromOffers", onSale);
    Expect<CarData>(bob, "POST", "GetCarPreviewFromSent", onSale);
    Expect<bool>(ann, "POST", "SellCar", naming(first(ann, "received")));
    Expect<CarData>(bob, "POST", "GetCarPreviewFromSold", onSale);
    // This route takes the bare id as its body, unlike selling, cancelling and deleting, which
    // wrap it in a record.
    Expect<bool>(bob, "POST", "GetBoughtCar", first(bob, "completed"));
    // Sent twice because each offer can end only once: Bob cancels the first himself, and Ann
    // deletes the second.
    Expect<bool>(bob, "POST", "SendOffer", offerFor(bobsOther, 5));
    Expect<bool>(bob, "POST", "CancelOffer", naming(first(bob, "sent")));
    Expect<bool>(bob, "POST", "SendOffer", offerFor(bobsOther, 5));
    Expect<bool>(ann, "POST", "DeleteOffer", naming(first(ann, "received")));

    // A rim that Ann publishes, Bob finds and installs.
    auto rim = std::make_shared<RimData>();
    rim->GID = "rim" + NewGuid();
    rim->parts.push_back(std::make_shared<RimsPartData>());
    rim->parts.back()->id = 101;
    rim->parts.back()->uID = NewGuid();
    // The name contains "spinner", the word that Bob searches for below, so his result has a rim
    // whose keys can be checked.
    const RimsGroupDto published{.GID = NewGuid(), .name = "Wire spinner", .data = rim, .gameVersion = "0.1.0"};
    Expect<bool>(ann, "POST", "rims/publish", Body(published));
    Expect<std::vector<RimsGroupDto>>(
        bob, "POST", "rims/find",
        Body(SearchRimsDto{.sorting = "FIND_NAME", .accName = "spinner", .uid = UID(bob.id)}));
    Expect<bool>(bob, "POST", "rims/up/rating", published.GID);

    Expect<NotificationList>(ann, "GET", "notifies/user");
    Expect<bool>(ann, "POST", "feedback/report", Object{{"text", "Fine"}});
    Expect<std::string>(ann, "POST", "benchmark/report", Object{{"fps", 60}});
    // Comes last because it removes Bob, whom the calls above depend on.
    Expect<bool>(bob, "GET", "account/my/delete");

    // Compares by the same "method path" text that Expect notes, so paths must be written above
    // just as the server lists them. A route added to the server fails here until it is called.
    for (const server::Route& route : server::Routes())
        EXPECT_TRUE(called.contains(fmt::format("{} {}", route.method, route.path)))
            << route.path << " is not tried here";
}

} // namespace
} // namespace game
