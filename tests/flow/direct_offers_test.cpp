#include "engine/ui/controls/slider.h"
#include "flow/flow_test.h"
#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/garage/my_garage_context.h"
#include "game/market/offers/screens/car_trading_offers_dialog.h"
#include "game/market/offers/screens/purchase_car_offer_dialog.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "server/player.h"

namespace game {
namespace {

using testing_support::Player;

/// The game's player offers gold for Bob's cars and is offered gold for their own, by Bob and by Carl, who play
/// without a game on the same server. Everybody starts with 200 gold.
class DirectOfferFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car"});
        bob.Post("redeemcode/activate", "LOWANDSLOW");
        for (int i = 0; i < 3; ++i)
            bobsCars.push_back(bob.Buy(testing_support::Purchase("Burro", "MONEY", 16'000)));
    }

    Ref<PurchaseCarOfferDialog> OpenOffer(const std::string& vin) {
        const auto profile = Await(LoadProfile(UID(bob.id)));
        const auto car = Await(Services::Get<VehicleService>()->GetOtherVehicle(VIN(vin)));
        return UI().Open<PurchaseCarOfferDialog>(profile, std::static_pointer_cast<CarData>(car));
    }

    Ref<CarTradingOffersDialog> OpenOffers() {
        const Ref<CarTradingOffersDialog> dialog = UI().Open<CarTradingOffersDialog>(Container::Get<GameContext>());
        Play({"wait 1"});
        return dialog;
    }

    /// The prices of a list's rows, in their order.
    static std::vector<int> Prices(const std::vector<Ref<OfferItemView>>& rows) {
        std::vector<int> prices;
        for (const auto& row : rows)
            prices.push_back(row->offer.offerPrice);
        return prices;
    }

    static testing_support::Json OfferFor(const VIN& vin, int gold) {
        return testing_support::Object{{"OfferPrice", gold},
                                       {"OfferCarData", testing_support::Object{{"VIN", vin.ToString()}}},
                                       {"OtherUID", CurrentPlayerProvider::uid.ToString()}};
    }

    int MyGold() { return Await(Services::Get<CurrencyService>()->Get())->Gold(); }

    Player bob{ServerUrl(), "device-of-bob"};
    Player carl{ServerUrl(), "device-of-carl"};
    std::vector<std::string> bobsCars;
};

TEST_F(DirectOfferFlow, OffersAreMadeSoldTakenBackAndDeletedEachForItsOwnRow) {
    // An offer that the server refuses, of no gold at all, leaves the button to try again.
    Ref<PurchaseCarOfferDialog> offer = OpenOffer(bobsCars[0]);
    Play({R"(click "Send the offer")", "wait 1"});
    EXPECT_TRUE(offer->sendOfferButton->IsActive());
    EXPECT_EQ(MyGold(), 200);

    offer->offerGoldSlider->SetValue(120);
    Play({R"(click "Send the offer")", R"(expect "Purchase offer sent")", R"(click "OK")", R"(expect "120 GOLD")",
          R"(expect "80")", R"(click "OK")"});
    offer = OpenOffer(bobsCars[1]);
    offer->offerGoldSlider->SetValue(50);
    Play({R"(click "Send the offer")", R"(expect "Purchase offer sent")", R"(click "OK")", R"(click "OK")"});
    EXPECT_EQ(MyGold(), 30);

    // Bob sells the first; Bob and Carl offer for the car in the garage, which is now one of two.
    const Json bobsReceived = bob.Get("GetMyOffers").At("received");
    EXPECT_TRUE(bob.Does("SellCar", testing_support::Object{{"OfferID", bobsReceived.AsArray()[1].At("ID")}}));
    const VIN mine = Context().TryGet<MyGarageContext>()->CurrentCarData()->vin;
    EXPECT_TRUE(bob.Does("SendOffer", OfferFor(mine, 60)));
    EXPECT_TRUE(carl.Does("SendOffer", OfferFor(mine, 70)));

    Ref<CarTradingOffersDialog> offers = OpenOffers();
    ASSERT_EQ(Prices(offers->inboxItemViews), (std::vector{120, 70, 60})) << "the bought car, then the newest first";
    EXPECT_EQ(Prices(offers->sentItemViews), (std::vector{50}));

    // The car is in the garage, so it can be sold; only Bob's row goes, and Carl's then shows that it is gone.
    offers->SelectOfferInbox(offers->inboxItemViews[2]);
    EXPECT_TRUE(offers->sellCarButton->IsActive());
    EXPECT_FALSE(offers->youDontHaveCarText->IsActive());
    Play({R"(click "Sell the car")", R"(expect "Car sold!")", R"(click "OK")", "wait 1"});
    EXPECT_EQ(Prices(offers->inboxItemViews), (std::vector{120, 70}));
    EXPECT_EQ(MyGold(), 90);
    offers->SelectOfferInbox(offers->inboxItemViews[1]);
    EXPECT_FALSE(offers->sellCarButton->IsActive());
    EXPECT_TRUE(offers->youDontHaveCarText->IsActive());
    Play({R"(click "Delete the offer")", R"(expect "Offer removed.")", R"(click "OK")", "wait 1"});
    EXPECT_EQ(Prices(offers->inboxItemViews), (std::vector{120}));
    EXPECT_EQ(carl.Balance("Gold"), 200);

    offers->SelectSent();
    offers->SelectOfferSent(offers->sentItemViews[0]);
    Play({R"(click "Take the gold back")", R"(expect "Returned 50 Gold")", R"(click "OK")", "wait 1"});
    EXPECT_TRUE(offers->sentItemViews.empty());
    EXPECT_EQ(MyGold(), 140);

    offers->SelectInbox();
    offers->SelectOfferCompleted(offers->inboxItemViews[0]);
    Play({R"(click "Take the car")", "wait 1"});
    EXPECT_FALSE(offers) << "the screen closes on the car";
    const auto garage = Await(Services::Get<VehicleService>()->GetMyVehicleList()).ToVinList();
    EXPECT_THAT(garage, testing::Contains(VIN(bobsCars[0])));
    EXPECT_EQ(bob.Get("GetMyOffers").At("received").AsArray().size(), 0u);

    // The way back leads to the player's profile.
    offers = OpenOffers();
    Play({"key Escape", "wait 1"});
    EXPECT_TRUE(UI().GetOpenedDialog<UserProfileDialog>());
}

} // namespace
} // namespace game
