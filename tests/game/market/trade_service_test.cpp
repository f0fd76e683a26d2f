/*
 * Checks TradeService from the opening of a lot to the last claim, along with the favourites it
 * stores and the names of icon files. The client is signed in as one player at a time, so Become
 * separates the steps, and the gold counted afterwards shows whether a bid was held, returned or
 * paid out. Lots end because Pass moves the test's clock. The favourites test puts a new
 * TradeService in place of the old one to stand for another run of the game.
 */
#include "engine/base/system/files.h"
#include "game/api/prices/price_service.h"
#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/core/records/wallet_transaction.h"
#include "game/market/trade/trade_service.h"
#include "game/social/followers/followers_service.h"
#include "game/vehicle/car/icons_camera.h"
#include "support/api_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ana sells, Bo and Cy bid, on the game's own server with a clock that the test moves.
class Trade : public testing_support::ApiTest {
protected:
    Trade() {
        DateTime::SetClock([] { return DateTime::FromUnixSeconds(seconds); });
        Services::RegisterService<IFollowersService>(std::make_shared<FollowersService>());
    }
    ~Trade() override { DateTime::SetClock(nullptr); }

    // Has to come before whatever is done in that player's name: Bid takes the uid and Gold the
    // balance of whoever is current when they are called.
    UID Become(const std::string& player) {
        SignInAs(player);
        CurrentPlayerProvider::SetUID(Await(Service<SocialService>().GetMyProfile())->uid);
        return CurrentPlayerProvider::uid;
    }

    /// A Burro; the first player's money buys one, and the code of the content that gives more buys three more.
    VIN Buy(const std::string& carID = "Burro") {
        // The code is redeemed only when less than 16,000 money is left, so one use of it serves
        // several purchases. The price is read from the server just before paying, so the payment
        // follows the content.
        if (Await(Service<CurrencyService>().Get())->Money() < 16'000)
            EXPECT_TRUE(Await(Service<RedeemCodeService>().CheckCode("LOWANDSLOW")));
        const VehicleData car{
            {{.carID = carID, .vin = carID + "_" + NewGuid(), .tuning = std::make_shared<CarTuningData>()}}};
        const int price = Await(Service<PriceService>().GetVehiclePrice(carID))->money;
        const auto payment = WalletTransactionBuilder()
                                 .FromMe()
                                 .To(WalletRef::Game_Shop_Autodealer())
                                 .Pay({{"MONEY", price}})
                                 .AsPayment()
                                 .Build();
        EXPECT_TRUE(Await(Service<VehicleService>().BuyVehicle(payment, car)));
        return car.vin;
    }

    int Gold() { return Await(Service<CurrencyService>().Get())->Gold(); }

    TradeLot Open(const VIN& vin, int price, int buyNow = 0) {
        return Await(trade->OpenTrade({.vin = vin,
                                       .price = {.price = price},
                                       .priceBuyNow = {.price = buyNow},
                                       .type = wire::TradeVehicleType::Stock,
                                       .periodInHours = 6}));
    }

    // Only fills in the offer and sends nothing, so a test can hand it to SendOffer and expect a
    // refusal.
    TradeOfferAction Bid(const TradeLot& lot, int gold) const {
        return {.offer = {.uid = CurrentPlayerProvider::uid, .price = gold}, .tradeID = lot.tradeID, .vin = lot.vin};
    }

    static void Pass(std::chrono::seconds time) { seconds += time.count(); }
    static DateTime Now() { return DateTime::FromUnixSeconds(seconds); }

    static inline std::atomic<int64_t> seconds = 1'800'000'000;
    std::shared_ptr<TradeService> trade = Services::Register(std::make_shared<TradeService>());
    const std::shared_ptr<SocialService> social =
        Services::Register(std::make_shared<SocialService>(std::make_shared<LinearLevelCalculator>(1000)));
};

TEST_F(Trade, ALotIsBidOnOutbidWonAndPaid) {
    const UID bo = Become("bo");
    const UID cy = Become("cy");
    const UID ana = Become("ana");
    Buy();
    const VIN car = Buy();
    const TradeLot lot = Open(car, 50);
    ASSERT_FALSE(IsNullOrEmpty(lot));
    EXPECT_EQ(lot.price.total, 55) << "the server adds the fee";
    EXPECT_TRUE(Await(trade->IsVehicleTraded(car)).isTraded);
    EXPECT_THAT(Await(trade->LoadMyTrades()).list, ElementsAre(testing::Field(&TradeLot::tradeID, lot.tradeID)));

    Become("bo");
    // The fee counts towards the least bid: 50 plus 5 is 55, so 54 is refused although it is above
    // the asked price.
    EXPECT_FALSE(Await(trade->SendOffer(Bid(lot, 54)))) << "below the minimum with its fee";
    EXPECT_TRUE(Await(trade->SendOffer(Bid(lot, 60))));
    // Bo starts with 200 gold, and a bid holds its full 60 at once, which leaves 140.
    EXPECT_EQ(Gold(), 140);
    EXPECT_THAT(Await(trade->GetAllMyOffers())->list, testing::SizeIs(1));
    Become("cy");
    EXPECT_TRUE(Await(trade->SendOffer(Bid(lot, 80))));
    EXPECT_FALSE(Await(trade->BuyNow(lot.tradeID)).buyer.IsNotEmpty()) << "this lot has no buy-now price";
    Become("bo");
    EXPECT_EQ(Gold(), 200) << "outbid, so the gold is back";

    Pass(std::chrono::hours(6));
    EXPECT_TRUE(IsNullOrEmpty(Await(trade->TakeVehicleFromTrade(lot.tradeID)))) << "the car is Cy's";
    Become("cy");
    const LotWithIcon shown = Await(trade->LoadTrade(lot.tradeID));
    EXPECT_TRUE(LotRules(shown.lot, cy, Now()).CanTakeVehicle());
    EXPECT_THAT(Await(trade->LoadMyPendingLots()).list, testing::SizeIs(1));
    EXPECT_EQ(Await(trade->TakeVehicleFromTrade(lot.tradeID)).buyer, cy);
    EXPECT_THAT(Await(Service<VehicleService>().GetMyVehicleList()).ToVinList(), ElementsAre(car));
    EXPECT_FALSE(Await(trade->IsVehicleTraded(car)).isTraded);
    // The 80 were held when the bid was made, so taking the car costs nothing more: 200 - 80 =
    // 120.
    EXPECT_EQ(Gold(), 120);
    Become("bo");
    EXPECT_TRUE(Await(trade->ReturnMyOffer(lot.tradeID))) << "his gold came back when he was outbid";

    Become("ana");
    EXPECT_EQ(Await(trade->TakeGoldFromTrade(lot.tradeID)).soldPrice, 80);
    EXPECT_EQ(Gold(), 200 + 73) << "80 less its fee of 7";
    // Closing can be repeated: it answers true for a lot that is already paid out, and the 273 do
    // not change.
    EXPECT_TRUE(Await(trade->ClaimVehicleCloseTrade(lot.tradeID, car))) << "a second close pays nothing";
    EXPECT_EQ(Gold(), 273);
    EXPECT_THAT(Await(trade->LoadMyPendingLots()).list, IsEmpty());
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(Trade, BuyNowCancelAndTheListsOfOneTab) {
    const UID bo = Become("bo");
    const UID ana = Become("ana");
    Buy();
    const VIN sold = Buy();
    const VIN kept = Buy();
    const TradeLot bought = Open(sold, 50, 100);
    const TradeLot cancelled = Open(kept, 70);
    // Nothing is opened for a price of 0, so the list of followed sellers below still counts two
    // lots.
    EXPECT_TRUE(IsNullOrEmpty(Open(Buy(), 0))) << "a lot needs a price";

    Become("bo");
    EXPECT_THAT(Await(trade->LoadOnlyFollowings()).list, IsEmpty()) << "following nobody shows no lot";
    Await(Follow(ana));
    EXPECT_THAT(Await(trade->LoadOnlyFollowings()).list, testing::SizeIs(2));
    EXPECT_TRUE(Await(trade->SendOffer(Bid(cancelled, 80))));
    EXPECT_EQ(Await(trade->BuyNow(bought.tradeID)).buyer, bo);
    // The bid holds 80, and buying at once costs 100 plus its fee of 10, which leaves 10.
    EXPECT_EQ(Gold(), 200 - 80 - 110);

    Become("ana");
    EXPECT_TRUE(Await(trade->CancelTrade(cancelled.tradeID, kept)));
    VehicleTrade onSale = Await(trade->IsVehicleTraded(kept));
    EXPECT_FALSE(onSale.isTraded) << "a cancelled lot hands the car back at once";
    Become("bo");
    // Cancelling gives the held 80 back without bo asking for it: 10 + 80 = 90.
    EXPECT_EQ(Gold(), 200 - 110);
    EXPECT_THAT(Await(trade->GetAllMyOffers())->list,
                ElementsAre(testing::Field(&TradeLot::tradeID, cancelled.tradeID)));
    // One lot's gold is back already and the other was bought, so both are answered but the
    // balance stays at 90.
    const auto returned = Await(trade->ReturnMyOffers({{cancelled, bought}}));
    EXPECT_THAT(returned->list, testing::SizeIs(2)) << "every lot of the list is asked for";
    EXPECT_EQ(Gold(), 90);

    // The first lot is bought by now, so the filter has to take every status; the limit of 60 lets
    // in its price of 50 and leaves out the other's 70.
    TradeFilter cheap = TradeService::DefaultFilter();
    cheap.status = TradeStatus::All;
    cheap.maxPrice = 60;
    EXPECT_THAT(Await(trade->LoadTradesWithFilter(cheap)).list,
                ElementsAre(testing::Field(&TradeLot::tradeID, bought.tradeID)));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(Trade, FavouritesLoadOnceAndAFailedLoadNeverReplacesWhatIsStored) {
    Become("ana");
    // The comma runs both purchases in order and passes on only the second vin.
    const TradeLot lot = Open((Buy(), Buy()), 50);
    EXPECT_THAT(Await(trade->LoadOnlyFavorites()).list, IsEmpty());

    // Two searches at once share the first load, so a mark made between their replies stays.
    const Task<TradeLotList> first = trade->LoadTradesWithFilter(TradeService::DefaultFilter());
    const Task<TradeLotList> second = trade->LoadTradesWithFilter(TradeService::DefaultFilter());
    Await(first);
    trade->AddToWishList(lot.tradeID);
    trade->AddToWishList(lot.tradeID);
    Await(second);
    EXPECT_THAT(trade->GetFavoritesSaver()->FavoritesIDs(), ElementsAre(lot.tradeID));
    EXPECT_TRUE(Await(trade->Storage()->Save()));

    // The next run cannot load them: what it marks waits for a load that works.
    trade = Services::Register(std::make_shared<TradeService>());
    // A token that the server refuses makes the load fail; the good one is kept to be put back.
    const auto token = std::exchange(client->bearerToken, "forged");
    Await(trade->LoadTradesWithFilter(TradeService::DefaultFilter()));
    trade->AddToWishList("later");
    // Saving before a load has worked would replace the stored list with just the new mark, so it
    // is refused.
    EXPECT_FALSE(Await(trade->Storage()->Save()));
    client->bearerToken = token;
    // The refused calls have left reports, which would fail the check at the end of the test.
    reports.clear();
    // The load that works keeps the stored mark first and adds the waiting one after it. Only one
    // lot is listed, because no lot has the id "later".
    EXPECT_THAT(Await(trade->LoadOnlyFavorites()).list, ElementsAre(testing::Field(&TradeLot::tradeID, lot.tradeID)));
    EXPECT_THAT(trade->GetFavoritesSaver()->FavoritesIDs(), ElementsAre(lot.tradeID, "later"));
    trade->RemoveFromWishList(lot.tradeID);
    EXPECT_TRUE(Await(trade->Storage()->Save()));

    trade = Services::Register(std::make_shared<TradeService>());
    Await(trade->InitStorage());
    EXPECT_THAT(trade->GetFavoritesSaver()->FavoritesIDs(), ElementsAre("later"));
    EXPECT_THAT(reports, ElementsAre());
}

TEST(TradeIcons, ACarIdFromTheServerNamesAnIconOnlyWhenItStaysInItsFolder) {
    // Declared before the application, so it is destroyed after it and the folder exists as long
    // as it is in use.
    const engine::TemporaryFolder folder;
    engine::Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    EXPECT_EQ(IconsCamera::MyCarIconFile("Burro_1"), IconsCamera::MyCarsIconsDirPath() / "Burro_1.png");
    // A separator of either kind, two dots in a row or a zero byte leaves an id without a file
    // name. The last id is given its length, because a plain literal would end at the zero byte.
    for (const std::string id : {std::string(), std::string(".."), std::string("a/b"), std::string("a\\b"),
                                 std::string("a..b"), std::string("a\0b", 3)})
        EXPECT_EQ(IconsCamera::MyCarIconFile(id), std::nullopt) << id;
}

} // namespace
} // namespace game
