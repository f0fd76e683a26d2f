/*
 * Checks the sale of a car on the market, from the garage screens down to the services behind
 * them. The fixture leaves a player in the garage with a car at rest, and the tests go on from
 * there: one follows a lot through opening, refusals and cancelling, one feeds prices into the
 * sale dialog, one hands the badge lots built by hand, and one asks two dialogs for car pictures
 * by VIN. Only the first puts a lot on the server.
 */
#include "engine/assets/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "flow/flow_test.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/garage/my_garage_context.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/garage/screens/my_cars_dialog.h"
#include "game/market/sale/screens/auction_create_dialog.h"
#include "game/market/sale/screens/in_trade_view_widget.h"
#include "game/market/trade/trade_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/car/icons_camera.h"

namespace game {
namespace {

/// A player with two cars in the garage, the one on show bought last.
class MarketSaleFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car"});
        Await(Services::Get<RedeemCodeService>()->CheckCode("LOWANDSLOW"));
        // The closing steps wait for the garage, the new car's name and a car almost at rest, so a
        // test's first click doesn't fall into the purchase or the car's arrival.
        Play({R"(click "Dealer")", R"(click "Burro")", "click #Buy", R"(click "Yes")", R"(expect "Purchase Completed")",
              R"(click "OK")", "expect-state Garage", R"(expect "Burro")", "expect-car speed < 1"});
    }

    // Dereferenced unchecked, so call it only while the garage context exists; SetUp ends in the
    // Garage state for that reason.
    static MyGarageContext& Garage() { return *Context().TryGet<MyGarageContext>(); }
    static Ref<GarageDialog> Hub() { return UI().GetOpenedDialog<GarageDialog>(); }
};

TEST_F(MarketSaleFlow, TheCarGoesUpFromTheGarageAndKeepsOffTheRoadUntilItsLotIsOver) {
    Play({"click #Sell", R"(click "Sell on the market")", R"(expect "Sell on the market")", "click #LowestBid"});
    const Ref<AuctionCreateDialog> sale = UI().GetOpenedDialog<AuctionCreateDialog>();
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->OpenTradeButton->interactable) << "no price yet";
    Play({R"(type "1000")"});
    // The fee is a tenth on top of the typed price: 1000 + 100 = 1100.
    EXPECT_EQ(sale->MinBidPriceForBuyer->GetText(), "1100 incl. Tax 100");
    EXPECT_TRUE(sale->OpenTradeButton->interactable);
    // The first click opens the list at its present choice, the second picks another, which must
    // reach the lot as 24 hours.
    Play({R"(click "6 Hours")", R"(click "1 Day")"});
    EXPECT_EQ(sale->newTradeLot.periodInHours, 24);
    EXPECT_THAT(
        sale->EndTime->GetText(),
        testing::StartsWith("END TIME: " + Formatters::FormatDate(DateTime::LocalNow() + std::chrono::days(1))));

    // A copy taken before the lot goes up, so the same offer can be sent to the server a second
    // time below.
    const TradeLot composed = sale->newTradeLot;
    // With no bids the badge shows the price with its fee, 1,100. A moment of the 24 hours has
    // already gone, hence 23 Hours 59 Min.
    Play({R"(click "Put it up")", R"(expect "Are you sure you want to sell your vehicle")", R"(click "Yes")",
          R"(expect "Trade is Open.")", R"(click "OK")", R"(expect "Cancel the lot")", "key Escape",
          R"(expect-no "Cancel the lot")", "key Escape", "expect-state Garage", R"(expect "On the market")",
          R"(expect "MAX BID: 1,100")", R"(expect "BIDS: 0")", R"(expect "23 Hours 59 Min")"});
    const VIN onSale = Garage().CurrentCarData()->vin;
    EXPECT_TRUE(Garage().CurrentCarData()->inTrade);

    // Neither tuned, sold, put up again nor driven among others: the server refuses what it is asked, and the game
    // does not ask.
    EXPECT_FALSE(Hub()->sellCarButton->IsActive());
    Play({R"(click "Tuning")", R"(expect "This car is on the market.")", R"(click "OK")", "expect-state Garage"});
    Play({R"(click "Drive")", R"(click "Free ride with others")", R"(expect "Choose another in My cars")",
          R"(click "OK")", "expect-state Garage"});
    // Asked of the service directly, as the button is hidden: the refusal must come from the
    // server and not just from the screen.
    EXPECT_FALSE(Await(Services::Get<VehicleService>()->SellVehicle(onSale)));
    // Opening a lot for a car that has one must not leave two behind; the lookup by VIN has to
    // give the ID this call returned, which is also the one cancelled below.
    const TradeLot again = Await(Services::Get<TradeService>()->OpenTrade(composed));
    EXPECT_EQ(Await(Services::Get<TradeService>()->GetTradeByVin(onSale)).tradeID, again.tradeID) << "one lot a car";
    const Ref<AuctionCreateDialog> second = UI().Open<AuctionCreateDialog>(Context().TryGet<MyGarageContext>());
    Play({"wait 1"});
    EXPECT_TRUE(second->inTradeMSG->IsActive());
    EXPECT_EQ(second->newTradeLot.price.total, 0) << "every opening starts from an empty lot";
    second->Close();

    // Cancelled, the car is the player's to drive again, and its badge goes.
    EXPECT_TRUE(Await(Services::Get<TradeService>()->CancelTrade(again.tradeID, onSale)));
    // The cancelling went through the service and not the screens, so the hub is closed and opened
    // anew before its badge and sell button are checked.
    UI().CloseAllDialogs();
    UI().Open<GarageDialog>(Context().TryGet<MyGarageContext>());
    Play({"wait 2", R"(expect-no "On the market")"});
    EXPECT_FALSE(Garage().CurrentCarData()->inTrade);
    EXPECT_TRUE(Hub()->sellCarButton->IsActive());
}

TEST_F(MarketSaleFlow, PricesAreHeldToTheirBoundsAndShownWithTheFee) {
    const Ref<AuctionCreateDialog> sale = UI().Open<AuctionCreateDialog>(Context().TryGet<MyGarageContext>());
    struct Case {
        const char* lowest;
        const char* buyNow;
        const char* lowestShown; ///< as the field holds it afterwards
        const char* buyerPays;
        const char* buyerPaysAtOnce;
        bool allowed;
    };
    // A tenth is added and rounded to a whole coin: 45 gives 4.5, so 4 and 49 in all; 15 gives
    // 1.5, so 2 and 17; 25 gives 2.5, so 2 and 27. A readable price above the upper bound is
    // pulled down to 100000, while 9999999999 stays in the field and counts as 0, which keeps the
    // button off.
    const Case cases[] = {
        {"1000", "", "1000", "1100 incl. Tax 100", "0 incl. Tax 0", true},
        {"99999999", "", "100000", "110000 incl. Tax 10000", "0 incl. Tax 0", true},
        {"0", "", "0", "0 incl. Tax 0", "0 incl. Tax 0", false},
        {"5", "45", "5", "5 incl. Tax 0", "49 incl. Tax 4", false}, // halves go to the even coin
        {"15", "46", "15", "17 incl. Tax 2", "51 incl. Tax 5", true},
        {"25", "", "25", "27 incl. Tax 2", "0 incl. Tax 0", true},
        {"9999999999", "", "9999999999", "0 incl. Tax 0", "0 incl. Tax 0", false}, // no number, kept as typed
    };
    for (const Case& c : cases) {
        // As typed afresh into each field.
        sale->BuyNowPrice->SetText("1");
        // The "1" set before makes each text a change, even where rows repeat a value, as the
        // empty buy-now price of the first two does.
        sale->BuyNowPrice->SetText(c.buyNow);
        sale->MinBidPrice->SetText("1");
        sale->MinBidPrice->SetText(c.lowest);
        EXPECT_EQ(sale->MinBidPrice->GetText(), c.lowestShown) << c.lowest;
        EXPECT_EQ(sale->MinBidPriceForBuyer->GetText(), c.buyerPays) << c.lowest;
        EXPECT_EQ(sale->BuyNowPriceForBuyer->GetText(), c.buyerPaysAtOnce) << c.buyNow;
        EXPECT_EQ(sale->OpenTradeButton->interactable, c.allowed) << c.lowest << " " << c.buyNow;
    }
}

TEST_F(MarketSaleFlow, TheBadgeShowsTheHighestBidOrHowTheLotEnded) {
    const VIN car = Garage().CurrentCarData()->vin;
    // Of(500, 10) is 500 with ten percent added, the 550 expected below while there are no bids.
    TradeLot lot{.tradeID = "t", .vin = car, .uid = UID("seller"), .price = wire::TradePrice::Of(500, 10)};
    lot.endTime = DateTime::UtcNow() + std::chrono::hours(2);
    const Ref<InTradeViewWidget> badge = Hub()->inTradeViewWidget;
    auto& preview = badge->tradeStatePreview;

    badge->trade = lot;
    badge->ShowTradeInfoPanel(true);
    EXPECT_EQ(preview.priceText->GetText(), "MAX BID: 550") << "without bids, the lot's price";
    EXPECT_EQ(preview.offersCountText->GetText(), "BIDS: 0");
    // Bids are shown as they stand, with no fee added: the higher of 600 and 700 reads 700, not
    // 770.
    lot.offers = {{.uid = UID("a"), .price = 600}, {.uid = UID("b"), .price = 700}};
    badge->trade = lot;
    badge->ShowTradeInfoPanel(true);
    EXPECT_EQ(preview.priceText->GetText(), "MAX BID: 700");
    EXPECT_EQ(preview.offersCountText->GetText(), "BIDS: 2");
    // Gives the countdown time to write its text; just under two hours are left, so it reads 1
    // Hours 59 Min.
    Play({"wait 0.1"});
    EXPECT_EQ(preview.timeoutText->GetText(), "1 Hours 59 Min");

    // A lot that ended tells how, and the countdown of the lot before it writes nothing more.
    lot.endTime = DateTime::UtcNow() - std::chrono::hours(1);
    // The end time is now an hour past and the lot still holds its two bids, which reads as SOLD;
    // the Cancelled status set next takes precedence over that.
    badge->trade = lot;
    badge->ShowTradeInfoPanel(true);
    EXPECT_EQ(preview.timeoutText->GetText(), "SOLD");
    lot.status = wire::TradeStatus::Cancelled;
    badge->trade = lot;
    badge->ShowTradeInfoPanel(true);
    // A countdown still running from the first lot would overwrite the text during this wait.
    Play({"wait 0.1"});
    EXPECT_EQ(preview.timeoutText->GetText(), "AUCTION CANCELED");
    badge->ShowTradeInfoPanel(false);
    EXPECT_FALSE(badge->IsShowed());

    // A car that is not on sale hides it, whatever was asked about before.
    badge->Init(car);
    // The lots above were never sent to the server, so for this car it has none to report; the
    // wait leaves time for its answer.
    Play({"wait 1"});
    EXPECT_FALSE(badge->IsShowed());
}

TEST_F(MarketSaleFlow, OnlyAPlainVinNamesTheGaragesPictureOfACar) {
    const Path folder = IconsCamera::MyCarsIconsDirPath();
    const Bytes picture = Image(IVec2(4, 4), colors::white).ToPng();
    WriteFile(folder / "PLAIN_1.png", picture, FileKind::Replaceable);
    // A real picture one folder up, so that "../outside" names a file that exists and only the
    // check on the VIN can turn it down.
    WriteFile(folder.parent_path() / "outside.png", picture, FileKind::Replaceable);
    EXPECT_TRUE(AuctionCreateDialog::GetVehicleIconSprite(VIN("PLAIN_1")));
    // The length of 8 keeps the null byte in the string; without it the text would end at PLAIN_1,
    // the VIN accepted just above.
    for (const std::string& vin : {std::string("../outside"), std::string(".."), std::string("a/../../outside"),
                                   std::string("PLAIN_1\0", 8), std::string()}) {
        EXPECT_FALSE(AuctionCreateDialog::GetVehicleIconSprite(VIN(vin))) << vin;
        EXPECT_FALSE(MyCarsDialog::GetDefaultCarSprite(VIN(vin))) << vin;
    }
}

} // namespace
} // namespace game
