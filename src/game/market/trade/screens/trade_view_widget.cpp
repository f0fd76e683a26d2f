/*
 * Shows one lot and carries out what the player can do with it: bid, buy at once, cancel, claim,
 * refresh or look at the car in 3D. Init gets a lot or an id to load, and both paths end in
 * ViewTradeData, which redraws the page from currentTrade. Actions wait for the service, then
 * adjust or reload the lot and draw again. Two counters guard the waits: loads drops lots that a
 * newer request has overtaken, and fills drops profiles and icons meant for an earlier drawing.
 */
#include "game/market/trade/screens/trade_view_widget.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/input/clipboard.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/db.h"
#include "game/market/dealer/autodealer_lib.h"
#include "game/market/trade/screens/auction_dialog.h"
#include "game/market/trade/screens/trade_bid_widgets.h"
#include "game/market/trade/screens/trade_view_vehicle_widget.h"
#include "game/social/profiles/screens/social_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/theme/theme.h"
#include "game/ui/widgets/player_panels.h"

namespace game {
namespace {

// The colour of a status that has no entry in ColorOfStatuses.
constexpr Color grey{0.5f, 0.5f, 0.5f, 1};

/// After the player has a car in the garage from the market, the garage shows it.
void LeaveMarket() {
    if (const Ref<AuctionDialog> market = UI().GetOpenedDialog<AuctionDialog>())
        market->LeaveToGarage();
}

} // namespace

// The small parts

void UITradeInfoView::Init(const TradeLot& trade) const {
    tradeCreationTime->SetText(Formatters::FormatTradeStartDate(trade.startTime));
    tradeEndTime->SetText(Formatters::FormatTradeEndDate(trade.endTime));
}

void UITradeStatusBadges::Show(bool isHighestBid, bool isBuyer, bool isTradeOwner) const {
    badgeStatusesPanel->SetActive(isHighestBid || isBuyer || isTradeOwner);
    badgeHighestBid->SetActive(isHighestBid);
    badgeYouAreBuyer->SetActive(isBuyer);
    badgeYourTrade->SetActive(isTradeOwner);
}

void UITradeStatusReasonView::Show(bool isStatusCompleted, CompletedReason reason) const {
    // A finished lot whose reason is None shows no panel either.
    StatusReasonPanel->SetActive(isStatusCompleted && reason != CompletedReason::None);
    if (!isStatusCompleted)
        return;
    soldReason->SetActive(reason == CompletedReason::Sold);
    notSoldReason->SetActive(reason == CompletedReason::NotSold);
    canceledReason->SetActive(reason == CompletedReason::Canceled);
}

// Opening

void UITradeViewWidget::OnEnable() {
    window->SetActive(true);
    currentUID = CurrentPlayerProvider::uid;
}

void UITradeViewWidget::OnDisable() {
    // The countdown's target is dropped with the page; the next drawing of an open lot adds it
    // again.
    timeoutViewHelper.Clear();
}

void UITradeViewWidget::Begin(std::shared_ptr<GameContext> gameContext, LotClaim onTakeVehicle, LotClaim onTakeGold,
                              LotClaim onReturnOfferCallback) {
    ctx = std::move(gameContext);
    OnClainVehicle = std::move(onTakeVehicle);
    OnClaimGold = std::move(onTakeGold);
    OnReturnBid = std::move(onReturnOfferCallback);
    currentUID = CurrentPlayerProvider::uid;
    // A fresh offer for the new lot, so that no price or car from the one before is carried over.
    newOffer = std::make_shared<TradeOfferAction>();
    ShowDetailedWidget();
}

void UITradeViewWidget::Init(std::shared_ptr<GameContext> gameContext, TradeLot trade, LotClaim onTakeVehicle,
                             LotClaim onTakeGold, LotClaim onReturnOfferCallback) {
    Begin(std::move(gameContext), std::move(onTakeVehicle), std::move(onTakeGold), std::move(onReturnOfferCallback));
    ++loads; // a load by id that is still under way was for what showed before
    ViewTradeData(trade);
}

void UITradeViewWidget::Init(std::shared_ptr<GameContext> gameContext, std::string tradeID, LotClaim onTakeVehicle,
                             LotClaim onTakeGold, LotClaim onReturnOfferCallback) {
    Begin(std::move(gameContext), std::move(onTakeVehicle), std::move(onTakeGold), std::move(onReturnOfferCallback));
    Load(std::move(tradeID));
}

Task<> UITradeViewWidget::Load(std::string tradeID) {
    newOffer = std::make_shared<TradeOfferAction>();
    ShowDetailedWidget();
    // LookAgain draws from the same counter, so whichever request started last is the one that may
    // draw.
    const int load = ++loads;
    const LotWithIcon loaded = co_await Services::Get<TradeService>()->LoadTrade(tradeID);
    if (load != loads)
        co_return;
    lastUpdateTime = DateTime::UtcNow();
    // An empty or different lot leaves the page as it was.
    if (!IsNullOrEmpty(loaded.lot) && loaded.lot.tradeID == tradeID)
        ViewTradeData(loaded.lot);
}

void UITradeViewWidget::ShowDetailedWidget() {
    // Closing also puts the 3D car away and makes its pending loads stale. As Begin and Load come
    // through here, a lot opens on its page and not on the car of the previous one.
    viewVehicleWidget->Close();
    window->SetActive(true);
}

// Back undoes one layer at a time: first the owners history, then the 3D view. False means the lot
// page itself is showing and the caller handles the press.
bool UITradeViewWidget::BackButtonActions() {
    if (!viewVehicleWidget->GetNode().IsActive())
        return false;
    if (!viewVehicleWidget->BackButtonActions())
        ShowDetailedWidget();
    return true;
}

// Drawing

void UITradeViewWidget::ViewTradeData(const TradeLot& trade) {
    const int gold = Services::Get<CurrencyService>()->data->Gold();
    // Update and Cancel pass currentTrade itself, so nothing may clear it before this line.
    currentTrade = trade;
    const int fill = ++fills;
    // One reading of the clock serves the whole drawing, so the controls and the status cannot
    // disagree about whether time has run out.
    const LotRules rules{currentTrade, currentUID, DateTime::UtcNow()};
    const LotDisplay shows = DisplayOf(rules, gold);
    // Kept for Update, which uses it to notice an open lot whose time has passed since it was
    // drawn.
    drawnActive = shows.active;

    // The card and the icon are not awaited: the rest of the page is drawn now, and they appear
    // when they arrive.
    ShowSeller(currentTrade.uid, fill);
    ShowIcon(currentTrade.vin, currentTrade.startTime, fill);

    const std::string base = currentTrade.vin.GetVehicleBaseName();
    vehicleName->SetText(currentTrade.vehicleName);
    vehicleBaseName->SetText(Formatters::FormatVehicleBaseFromVin(base, theme::color::muted));
    vehicleYearText->SetText(
        Formatters::FormatVehicleYear(DB::Get<AutodealerLib>().GetVehicleYear(base), theme::color::muted));
    vehicleTypeText->SetText(EnumName(currentTrade.type));
    tradeInfoView->Init(currentTrade);
    tradeIDText->SetText(TradeIDToString(currentTrade));
    priceText->SetText(Formatters::FormatGold(currentTrade.price.total));

    tradeOpenLayout->SetActive(shows.active);
    tradeOwnerLayout->SetActive(shows.ownerControls);
    tradeNotSoldLayout->SetActive(shows.notSoldControls);
    tradeSoldLayout->SetActive(shows.soldLayout);
    activeTradeMessage->SetActive(shows.active);
    cancelTradeMessage->SetActive(shows.message == CompletedReason::Canceled);
    notSoldTradeMessage->SetActive(shows.message == CompletedReason::NotSold);
    soldTradeMessage->SetActive(shows.message == CompletedReason::Sold);
    noBidMessage->SetActive(shows.noBidMessage);

    sendOfferPanel->GetNode().SetActive(shows.sendOffer);
    if (shows.sendOffer) {
        // The shared offer gets its bidder, lot and car before the panel sees it, since its check
        // looks at the whole offer. The price comes later, from the text field or from OnBidClick.
        newOffer->offer.uid = currentUID;
        newOffer->tradeID = currentTrade.tradeID;
        newOffer->vin = currentTrade.vin;
        // The least price passed is the current total, which an offer has to exceed. A player who
        // already has a bid on the lot sees the notice for it straight away.
        sendOfferPanel->Init(Bind(this, &UITradeViewWidget::SendBids), newOffer, currentTrade.status,
                             currentTrade.price.total, rules.GetUsersOffer(currentUID).has_value(), false);
    }
    bidWidget->GetNode().SetActive(shows.bid);
    // A redraw starts the steps anew at the lowest acceptable bid, so a bid being put together is
    // lost.
    if (shows.bid)
        bidWidget->Init(Bind(this, &UITradeViewWidget::OnBidClick), rules.GetMinOfferPrice(), gold);
    buyNowWidget->GetNode().SetActive(shows.buyNow);
    if (shows.buyNow)
        buyNowWidget->Init(Bind(this, &UITradeViewWidget::OnBuyNowClick), currentTrade.priceBuyNow.total,
                           shows.buyNowEnabled);

    claimBidGoldBackLayout->SetActive(shows.claimGoldBack);
    claimVehicleLayout->SetActive(shows.claimVehicle);
    claimGoldLayout->SetActive(shows.claimGold);
    const TradeStatus status = rules.GetStatus();
    statusColorOfTrade->color = ColorOf(status);
    statusText->SetText(shows.active ? "Open" : Formatters::FormatTradeStatus(rules.CompleteReason()));

    // A lot bought at once ends before its time: its countdown is over too, rather than ending soon beside SOLD.
    timeoutViewHelper.Clear();
    if (shows.active)
        timeoutViewHelper.AddViewTarget(currentTrade.endTime, endTimeText);
    else
        endTimeText->SetText(UITimeoutViewHelper::TimeLeftText(TimeSpan::zero()));
    // Refreshed here as well as in Update, so the new countdown shows without waiting for the next
    // one.
    timeoutViewHelper.Refresh();

    soldPriceText->GetNode().SetActive(shows.soldPrice);
    if (shows.soldPrice) {
        soldPriceText->SetText(Formatters::FormatGold(rules.GetSoldPrice()));
        // The fill number goes along so that a buyer's card cannot land on a lot drawn later.
        ShowBuyer(rules.GetBuyer(), fill);
    } else {
        buyerPanel->SetActive(false);
    }
    tradeOffersListWidget->InitAsync(currentTrade);
    Show();
}

Task<> UITradeViewWidget::ShowSeller(UID seller, int fill) {
    // The same lot drawn again keeps its card meanwhile.
    if (seller != shownSeller)
        userInfoWidet->GetNode().SetActive(false);
    // Without a profile the function stops below: a new seller's card stays hidden, and the same
    // seller's card stays as it was.
    const std::shared_ptr<SocialProfile> profile = co_await LoadProfile(seller);
    if (fill != fills || !profile)
        co_return;
    userInfoWidet->Init(*profile, Bind(this, [this, profile] { OpenProfile(profile); }));
    userInfoWidet->GetNode().SetActive(true);
    // Noted only when the card is really filled, so after a failed load the next drawing hides the
    // card again.
    shownSeller = seller;
}

Task<> UITradeViewWidget::ShowBuyer(UID buyer, int fill) {
    // Hidden first, so the last lot's buyer does not show while this one loads or when the load
    // fails.
    buyerPanel->SetActive(false);
    if (buyer.IsEmpty())
        co_return;
    const std::shared_ptr<SocialProfile> profile = co_await LoadProfile(buyer);
    if (fill != fills || !profile)
        co_return;
    buyerInfoWidget->Init(*profile, Bind(this, [this, profile] { OpenProfile(profile); }));
    buyerPanel->SetActive(true);
}

Task<> UITradeViewWidget::ShowIcon(VIN vin, DateTime cacheAfter, int fill) {
    // The placeholder shows until an icon arrives, and stays if none does.
    vehicleIcon->GetNode().SetActive(false);
    vehicleIconPlaceholder->SetActive(true);
    const std::shared_ptr<Texture> icon = co_await LoadIcon(vin, cacheAfter);
    if (fill != fills || !icon)
        co_return;
    vehicleIcon->sprite = Sprite::Of(icon);
    vehicleIcon->GetNode().SetActive(true);
    vehicleIconPlaceholder->SetActive(false);
}

void UITradeViewWidget::Update() {
    timeoutViewHelper.Refresh();
    // A lot that came with the list has not been loaded here, so it has no age to tell.
    lastUpdateTimeText->SetText(isManuallyRefreshTimeout       ? "..."
                                : lastUpdateTime == DateTime() ? ""
                                                               : Formatters::FormatUtcDateAgo(lastUpdateTime));
    // Time can run out with no answer from the service, so the lot is drawn again from what is
    // already held, now with its closing state.
    if (drawnActive && !IsNullOrEmpty(currentTrade) &&
        LotRules{currentTrade, currentUID, DateTime::UtcNow()}.IsTimeOver())
        ViewTradeData(currentTrade);
    // Others bid on the seller's lot and buy it while it is watched; nobody else's lot is loaded again by itself,
    // which would take away a bid being put together.
    if (drawnActive && !lookingAgain && currentTrade.uid == currentUID && !viewVehicleWidget->GetNode().IsActive() &&
        Time::UnscaledNow() - lastLookAt >= sellerRefreshSeconds)
        LookAgain();
}

Task<> UITradeViewWidget::LookAgain() {
    // Set before the wait, or the next Update would start another request while this one is
    // pending.
    lookingAgain = true;
    lastLookAt = Time::UnscaledNow();
    const int load = ++loads;
    const LotWithIcon loaded = co_await Services::Get<TradeService>()->LoadTrade(currentTrade.tradeID);
    lookingAgain = false;
    // Stamped again so that the pause counts from the answer: a reply that takes 3 seconds pushes
    // the next look back by those 3.
    lastLookAt = Time::UnscaledNow();
    // The page may have moved to another lot during the wait, so the id is compared with the one
    // showing now.
    if (load != loads || IsNullOrEmpty(loaded.lot) || loaded.lot.tradeID != currentTrade.tradeID)
        co_return;
    lastUpdateTime = DateTime::UtcNow();
    ViewTradeData(loaded.lot);
    // The lot ended while the seller watched, perhaps by a sale, so their gold may have changed.
    if (!drawnActive)
        RefreshWallet();
}

Color UITradeViewWidget::ColorOf(TradeStatus status) const {
    // The table is searched by its status member, and the first match wins.
    const auto found = std::ranges::find(ColorOfStatuses, status, &ColorOfStatus::status);
    return found == ColorOfStatuses.end() ? grey : found->color;
}

// Bidding and buying

void UITradeViewWidget::OnBidClick(int price) {
    // The stepped bid uses the same offer object as the typed one, with bidder, lot and car
    // already filled by ViewTradeData.
    newOffer->offer.price = price;
    noBidMessage->SetActive(false);
    SendOffer(*newOffer);
}

// Taken by value, because newOffer can be changed or replaced while the service answers.
Task<> UITradeViewWidget::SendOffer(TradeOfferAction offer) {
    // Stepped and typed bids both come here, and one at a time is sent.
    if (isBidAsyncRunning)
        co_return;
    // A bid equal to the current total is refused too: at 500, the first that passes is 501.
    if (offer.offer.price <= currentTrade.price.total || !IsValid(offer)) {
        LogInfo("Error by Validate New Offer");
        co_return;
    }
    isBidAsyncRunning = true;
    // A shared_ptr made with a deleter runs it even for a null pointer, so the flag is cleared on
    // each way out, an exception included.
    const auto done = std::shared_ptr<void>(nullptr, [this](void*) { isBidAsyncRunning = false; });
    LogInfo("Bid {} gold on {}", offer.offer.price, TradeIDToString(currentTrade));
    const bool sent = co_await Services::Get<TradeService>()->SendOffer(offer);
    LogInfo("SendOffer result: {}", sent ? "True" : "False");
    if (sent) {
        // The accepted bid is added to the lot held here and only the list is drawn again. A full
        // redraw would reset the bid controls.
        AddOffer(currentTrade, offer.offer, currentUID, DateTime::UtcNow());
        tradeOffersListWidget->InitAsync(currentTrade);
        RefreshWallet();
    }
    // Told of the result even for a stepped bid, so its notice matches the player's standing on
    // the lot.
    sendOfferPanel->OnOfferSended(sent);
    if (sent)
        ShowSuccessMessage("Bid was placed successfully!");
    else
        ShowErrorMessage("Error occurred while placing the bid!");
}

// The purchase starts only from the dialog's confirmation, since it spends the gold at once.
void UITradeViewWidget::OnBuyNowClick() {
    UI().Open<AreYouSureDialog>(fmt::format("Are you sure want to Buy this Vehicle Now for {} Gold?",
                                            Formatters::FormatGold(currentTrade.priceBuyNow.total)),
                                Bind(this, [this] { BuyNow(); }));
}

Task<> UITradeViewWidget::BuyNow() {
    const TradeLot bought = co_await Services::Get<TradeService>()->BuyNow(currentTrade.tradeID);
    LogInfo("Success buynow ? {}", !IsNullOrEmpty(bought));
    // An empty lot means the purchase failed, and the page and wallet stay as they are.
    if (IsNullOrEmpty(bought))
        co_return;
    RefreshWallet();
    ViewTradeData(bought);
    // Both are checked because a lot can come back without this player as its buyer, and then
    // there is nothing to congratulate them on.
    if (LotRules{bought, currentUID, DateTime::UtcNow()}.IsBuyer() && bought.status == TradeStatus::Closed)
        ShowSuccessMessage(
            "Congratulations! You have successfully purchased this vehicle. You can now find it in your Garage.",
            &LeaveMarket);
}

// The seller's buttons

void UITradeViewWidget::CancelTrade() {
    UI().Open<AreYouSureDialogTriple>("Are you sure want to cancel this Trade?", Bind(this, [this] { Cancel(); }));
}

Task<> UITradeViewWidget::Cancel() {
    // After a refusal the lot keeps its status and its buttons, so the seller can try again.
    if (!co_await Services::Get<TradeService>()->CancelTrade(currentTrade.tradeID, currentTrade.vin)) {
        ShowErrorPopUp("Your trade was not canceled.");
        co_return;
    }
    // The status is changed here instead of loading the lot again, and the redraw takes the open
    // controls away.
    currentTrade.status = TradeStatus::Cancelled;
    ViewTradeData(currentTrade);
    ShowSuccessPopUp(
        fmt::format("The trade {} for your vehicle has been successfully canceled", TradeIDToString(currentTrade)));
}

// For a lot that ended unsold: the seller takes the car back and the lot closes. It follows the
// same steps as Cancel, but the message leads on to the garage, where the car now is.
Task<> UITradeViewWidget::ClaimVehicleAction() {
    if (!co_await Services::Get<TradeService>()->ClaimVehicleCloseTrade(currentTrade.tradeID, currentTrade.vin)) {
        ShowErrorPopUp("Your trade was not closed.");
        co_return;
    }
    currentTrade.status = TradeStatus::Cancelled;
    ViewTradeData(currentTrade);
    ShowSuccessPopUp(
        fmt::format("The trade {} for your vehicle has been successfully closed", TradeIDToString(currentTrade)),
        &LeaveMarket);
}

// Claims and the rest

Task<> UITradeViewWidget::Claim(LotClaim claim) {
    // Copied because currentTrade may be replaced while the claim is waited for, and the reload
    // must be for the lot that was claimed.
    const std::string tradeID = currentTrade.tradeID;
    // Loaded again only once the claim has been answered, or the lot would still show what was just taken.
    if (claim)
        co_await claim(tradeID);
    // Refreshed after the claim is answered, so that the wallet reflects what it brought.
    RefreshWallet();
    co_await Load(tradeID);
}

Task<> UITradeViewWidget::RefreshManually() {
    if (isManuallyRefreshTimeout)
        co_return;
    manuallyRefreshTimeProcessingLayout->SetActive(true);
    isManuallyRefreshTimeout = true;
    // Not awaited, so the pause below has a fixed length however long the answer takes. Meanwhile
    // further presses are ignored and Update shows dots in place of the age.
    Load(currentTrade.tradeID);
    co_await Delay(ToSeconds(manuallyRefreshTime));
    isManuallyRefreshTimeout = false;
    manuallyRefreshTimeProcessingLayout->SetActive(false);
}

void UITradeViewWidget::CopyTradeID() const {
    SetClipboardText(TradeIDToString(currentTrade));
}

void UITradeViewWidget::LoadAndShowVehicle() {
    // The page is hidden, not destroyed, so going back needs no loading. The car view is switched
    // on before its Init starts the loads and the spinner.
    window->SetActive(false);
    viewVehicleWidget->GetNode().SetActive(true);
    viewVehicleWidget->Init(currentTrade.vin, ctx, Bind(this, &UITradeViewWidget::ShowDetailedWidget));
}

void UITradeViewWidget::RefreshWallet() const {
    // Without a context there is no profile to ask for, and the call does nothing.
    if (ctx)
        ctx->GetPlayerProfile(true);
}

void UITradeViewWidget::OpenProfile(std::shared_ptr<SocialProfile> profile) const {
    // Relies on the context that Begin stores before a card with this action is drawn.
    OpenSocialProfile(ctx->CreateSocialContext(), std::move(profile));
}

} // namespace game
