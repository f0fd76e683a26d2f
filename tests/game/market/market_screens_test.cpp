/*
 * Tests what the auction dialog shows when replies come late, when the list is loaded and when a
 * car is claimed. Each test signs in as one player after another to open lots and place bids, ends
 * as the player who watches, opens the dialog and runs frames until replies are handled, then
 * reads texts and panels. HeldProfiles and a CompletionSource let a test decide when an answer
 * arrives, which makes late answers repeatable. The services are registered before the context is
 * created, and the screen is destroyed before either goes.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/prices/price_service.h"
#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/core/contexts/game_context.h"
#include "game/core/records/wallet_transaction.h"
#include "game/core/registry/registries.h"
#include "game/market/trade/screens/auction_dialog.h"
#include "game/market/trade/screens/trade_bid_widgets.h"
#include "game/ui/dialogs/dialog_manager.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/widgets/player_panels.h"
#include "support/api_test.h"

#include <map>

namespace game {
namespace {

/// Profiles from the server, except that those of held players wait until they are let go.
class HeldProfiles final : public SocialService {
public:
    HeldProfiles() : SocialService(std::make_shared<LinearLevelCalculator>(1000)) {}

    Task<std::shared_ptr<SocialProfile>> GetProfile(UID uid) override {
        // The iterator is used only to get the task, before the wait, because Release takes the
        // entry out of the map and leaves the iterator invalid.
        if (const auto found = held.find(uid); found != held.end())
            co_await found->second.GetTask();
        co_return co_await SocialService::GetProfile(uid);
    }

    void Hold(const UID& uid) { held.emplace(uid, CompletionSource<>()); }
    // Needs a uid that is being held, since calling mapped on an empty node is undefined. The
    // entry leaves the map before Complete, so a new request made by whoever wakes up is not held
    // again, and the node keeps the source alive until Complete returns.
    void Release(const UID& uid) { held.extract(uid).mapped().Complete(); }

private:
    std::map<UID, CompletionSource<>> held;
};

// A free function, since its parameters are stored in the coroutine and live through the wait; a
// coroutine lambda would reach its captures through a closure that may be gone by then.
Task<bool> TakeWhenAnswered(Task<> answer, Ref<AuctionDialog> dialog, std::string tid) {
    co_await answer;
    co_return co_await dialog->OnTakeVehicle(std::move(tid));
}

/// The market's screens in an unseen window, on the game's own server with a clock that the test moves.
class MarketScreens : public testing_support::ApiTest {
protected:
    MarketScreens() {
        DateTime::SetClock([] { return DateTime::FromUnixSeconds(seconds); });
        ManagerLocator::RegisterManager<IDialogManager>(std::make_shared<DialogManager>(screen));
    }
    ~MarketScreens() override {
        // The screens go while the services that they save to are still there.
        screen.Destroy();
        RunFrames();
        DateTime::SetClock(nullptr);
    }

    // Signs in first, because the uid comes from the server's profile of that player and not from
    // the name. Currency and player profile are then loaded for the new player, and the bids and
    // purchases that follow are made in that name.
    UID Become(const std::string& player) {
        SignInAs(player);
        CurrentPlayerProvider::SetUID(Await(profiles->GetMyProfile())->uid);
        Await(Service<CurrencyService>().Get());
        Await(context->GetPlayerProfile(true));
        return CurrentPlayerProvider::uid;
    }

    /// Two Burros, the second paid by the content's code for more money.
    VIN BuyTwoCars() {
        VIN last;
        for (int i = 0; i < 2; ++i) {
            if (i == 1)
                Await(Service<RedeemCodeService>().CheckCode("LOWANDSLOW"));
            // A fresh guid keeps the vin unique, as several players buy the same model in one
            // test.
            const VehicleData car{
                {{.carID = "Burro", .vin = "Burro_" + NewGuid(), .tuning = std::make_shared<CarTuningData>()}}};
            const int price = Await(Service<PriceService>().GetVehiclePrice("Burro"))->money;
            EXPECT_TRUE(Await(Service<VehicleService>().BuyVehicle(WalletTransactionBuilder()
                                                                       .FromMe()
                                                                       .To(WalletRef::Game_Shop_Autodealer())
                                                                       .Pay({{"MONEY", price}})
                                                                       .AsPayment()
                                                                       .Build(),
                                                                   car)));
            last = car.vin;
        }
        return last;
    }

    TradeLot Open(const VIN& vin) {
        return Await(trade->OpenTrade(
            {.vin = vin, .price = {.price = 50}, .type = wire::TradeVehicleType::Stock, .periodInHours = 6}));
    }

    void Bid(const TradeLot& lot, int gold) {
        EXPECT_TRUE(Await(trade->SendOffer(
            {.offer = {.uid = CurrentPlayerProvider::uid, .price = gold}, .tradeID = lot.tradeID, .vin = lot.vin})));
    }

    UITradeViewWidget& View() { return *UI().GetOpenedDialog<AuctionDialog>()->tradeViewWidget; }

    // Calls the base version by name, which passes over the override, so a nick can be read even
    // for a player who is held.
    std::string Nick(const UID& uid) { return Await(profiles->SocialService::GetProfile(uid))->nick; }

    void Settle() { RunFrames(30); }

    // Static, so time that one test adds stays added for the next in the same process; tests count
    // from the lots they open, not from this value.
    static inline std::atomic<int64_t> seconds = 1'800'000'000;
    Node& screen = Canvas::Create("Screen").GetNode();
    const std::shared_ptr<HeldProfiles> profiles = [] {
        const auto held = std::make_shared<HeldProfiles>();
        Services::Register<SocialService>(held);
        return held;
    }();
    const std::shared_ptr<TradeService> trade = Services::Register(std::make_shared<TradeService>());
    const std::shared_ptr<GameContext> context = GameContext::Create(nullptr);
};

TEST_F(MarketScreens, ACardOrBidThatComesAfterAnotherLotShowsIsDropped) {
    const UID cy = Become("cy");
    const UID bo = Become("bo");
    TradeLot bosLot = Open(BuyTwoCars());
    const UID ana = Become("ana");
    TradeLot anasLot = Open(BuyTwoCars());
    Bid(bosLot, 60);
    Become("cy");
    Bid(anasLot, 60);
    // Loaded again because the lots returned by Open were made before the bids and do not carry
    // them.
    bosLot = Await(trade->LoadTradeByID(bosLot.tradeID));
    anasLot = Await(trade->LoadTradeByID(anasLot.tradeID));

    // Ana's lot needs ana as seller and cy as bidder, bo's lot needs bo and ana. With all three
    // held, the requests for the first lot are still waiting when the second is shown. Cy is let
    // go last, and that answer belongs only to the lot no longer on show.
    for (const UID& player : {ana, bo, cy})
        profiles->Hold(player);
    UI().Open<AuctionDialog>(context, anasLot);
    Settle();
    UI().GetOpenedDialog<AuctionDialog>()->ShowTrade(bosLot);
    Settle();
    profiles->Release(bo);
    profiles->Release(ana);
    profiles->Release(cy);
    Settle();

    UITradeViewWidget& view = View();
    EXPECT_EQ(view.userInfoWidet->Nickname->GetText(), Nick(bo)) << "the seller of the lot on show";
    // Hidden rows are counted too, so a row left over from the first lot would fail the size check
    // even if it were switched off.
    const auto rows =
        view.tradeOffersListWidget->contentListParent->GetComponentsInChildren<UITradeOfferItem>(Inactive::Include);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->profileView->Nickname->GetText(), Nick(ana)) << "the bidder on the lot on show";
    EXPECT_THAT(reports, testing::ElementsAre());
}

TEST_F(MarketScreens, TheListNamesEachLotsSellerAndShowsNoRawIds) {
    const UID bo = Become("bo");
    Open(BuyTwoCars());
    const UID ana = Become("ana");
    Open(BuyTwoCars());
    Become("cy");
    UI().Open<AuctionDialog>(context);
    Settle();

    const auto rows = UI().GetOpenedDialog<AuctionDialog>()
                          ->lotListViewWidget->contentListParent->GetComponentsInChildren<UITradeLotItem>();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> sellers;
    for (const Ref<UITradeLotItem>& row : rows) {
        EXPECT_TRUE(row->sellerPanel->IsActiveInHierarchy());
        sellers.push_back(row->sellerNameText->GetText());
        for (const Ref<UiText>& text : row->GetNode().GetComponentsInChildren<UiText>())
            for (const std::string_view id : {"UID#", "TID#", "VIN#"})
                EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr(id))) << "a row shows a raw id";
    }
    EXPECT_THAT(sellers, testing::UnorderedElementsAre(Nick(bo), Nick(ana)));
    EXPECT_THAT(reports, testing::ElementsAre());
}

TEST_F(MarketScreens, AClaimIsAnsweredBeforeTheLotIsLoadedAgainAndOnlyATakenCarSaysSo) {
    Become("ana");
    const TradeLot lot = Open(BuyTwoCars());
    Become("bo");
    Bid(lot, 60);
    // Exactly the six hours that the lot runs, which makes bo's single bid of 60 the winning one.
    seconds += 6 * 3600;

    UI().Open<AuctionDialog>(context, lot.tradeID);
    Settle();
    UITradeViewWidget& view = View();
    ASSERT_TRUE(view.claimVehicleLayout->IsActive());

    // The claim waits: meanwhile the lot is not loaded again, so that what it shows next is what the claim left.
    const CompletionSource<> answer;
    const Ref<AuctionDialog> dialog = UI().GetOpenedDialog<AuctionDialog>();
    const LotClaim held = [answer, dialog](std::string tid) { return TakeWhenAnswered(answer.GetTask(), dialog, tid); };
    // Sets the view up again with held as its claim; the claim still ends in the dialog's
    // OnTakeVehicle, only later.
    view.Init(context, lot.tradeID, held, {}, {});
    Settle();
    view.ClaimVehicleAsBuyer();
    Settle();
    answer.Complete();
    Settle();
    EXPECT_FALSE(view.claimVehicleLayout->IsActive());
    EXPECT_TRUE(view.buyerPanel->IsActive());
    EXPECT_EQ(UI().GetOpenedDialog<SuccessOrErrorDialog>()->text->GetText(),
              "Vehicle successfully delivered to your garage!");
    // Closed here, or the last check would find this message and could not tell that no new one
    // came.
    UI().Close<SuccessOrErrorDialog>();
    Settle();

    // Pressed again, the server gives nothing, and nothing says that a car came.
    EXPECT_FALSE(Await(UI().GetOpenedDialog<AuctionDialog>()->OnTakeVehicle("no such lot")));
    Settle();
    EXPECT_FALSE(UI().GetOpenedDialog<SuccessOrErrorDialog>());
}

} // namespace
} // namespace game
