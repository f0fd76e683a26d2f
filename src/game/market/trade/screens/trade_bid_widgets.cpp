/*
 * Runs the bidding controls of a lot page: they take player input, check it against the lot's
 * price and hand an accepted bid or purchase to callbacks given in Init. The stepped bid keeps its
 * numbers in BidSteps and redraws after each change, while the typed offer writes into an offer
 * object shared with the lot view. The bid list draws its rows at once and adds the bidders as
 * their profiles arrive. Init has to come before input, because it supplies the limits and
 * callbacks.
 */
#include "game/market/trade/screens/trade_bid_widgets.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_group.h"
#include "game/api/profiles/social_service.h"
#include "game/market/records/filter_inputs.h"
#include "game/market/records/lot_display.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/widgets/player_panels.h"

namespace game {

// The stepped bid

void UITradeBidWidget::Init(Callback<int> onBid, int currentBidValue, int playerCurrentGold) {
    // With a least bid of 500 and 650 gold, +100 gives 600 and another +100 stops at 650. With 300
    // gold the bid stays at 500, which counts as not affordable.
    steps = {.initial = currentBidValue, .bid = currentBidValue, .gold = playerCurrentGold};
    onBidClick = std::move(onBid);
    RenderUI();
}

void UITradeBidWidget::AddBidValueAndClamp(int step) {
    steps.Add(step);
    RenderUI();
}

void UITradeBidWidget::ResetBidToInitial() {
    steps.Reset();
    RenderUI();
}

void UITradeBidWidget::MakeBid() {
    if (!steps.CanBid())
        return;
    // The least moves up before the callback runs, so after a bid of 600 a reset goes back to 600,
    // not to the old 500.
    steps.initial = steps.bid;
    // Until the next step the button stays as it was, so that a second press finds the bid no higher than the least.
    makeBidButton->interactable = false;
    onBidClick(steps.bid);
}

void UITradeBidWidget::RenderUI() {
    usersCurrentBidText->SetText(Formatters::FormatGold(steps.bid));
    makeBidButton->interactable = steps.CanBid();
    // Steps stop at the gold when the least bid is within it, so this goes off just when the least
    // bid itself costs more than the player has.
    stepButtons->GetOrAddComponent<UiGroup>().interactable = steps.Affordable();
    notEnouthGold->SetActive(!steps.Affordable());
}

// Buying at once

void UITradeBuyNowWidget::Init(Action onBuyNow, int buyNowPrice, bool isInteractable) {
    GetNode().SetActive(buyNowPrice != 0);
    if (buyNowPrice == 0)
        return;
    buyNowButton->interactable = isInteractable;
    onBuyNowClick = std::move(onBuyNow);
    buyNowPriceText->SetText(Formatters::FormatGold(buyNowPrice));
}

void UITradeBuyNowWidget::BuyNow() const {
    if (onBuyNowClick)
        onBuyNowClick();
}

// The typed offer

void UITradeSendOfferPanel::Init(Callback<const TradeOfferAction&> pressed,
                                 std::shared_ptr<TradeOfferAction> offerAction, TradeStatus status, int leastPrice,
                                 bool isOfferSenden, bool isTradeOwner) {
    // A seller gets no offer panel, and nothing below is stored for them.
    GetNode().SetActive(!isTradeOwner);
    if (isTradeOwner)
        return;
    // The pointer is shared with the lot view, so a price typed here lands in the view's own
    // offer.
    newOffer = std::move(offerAction);
    sendOfferButtonPressed = std::move(pressed);
    minPrice = leastPrice;
    offerSendedMSG->SetActive(isOfferSenden);
    tradeIsClosedMSG->SetActive(status != TradeStatus::Open);
    offerPriceInpput->SetTextSilently("");
    sendOfferButton->interactable = false;
}

void UITradeSendOfferPanel::OnValidateInputPrice(const std::string&) {
    // Text that is no whole number counts as 0, which fails the check against a least price of 0
    // or more.
    newOffer->offer.price = FilterInputs::ParseWholeNumber(offerPriceInpput->GetText()).value_or(0);
    sendOfferButton->interactable = IsOfferDataValid();
}

bool UITradeSendOfferPanel::IsOfferDataValid() const {
    // The price must be strictly higher: with a least price of 500, 500 is refused and 501 goes on
    // to IsValid.
    return newOffer->offer.price > minPrice && IsValid(*newOffer);
}

void UITradeSendOfferPanel::SendOffer() {
    // Checked again on the press, because the stepped bid writes its price into the same shared
    // offer.
    if (!IsOfferDataValid()) {
        LogInfo("Error by Validate New Offer");
        return;
    }
    // Switched off before the callback so that a second press does not follow while the answer is
    // pending. OnOfferSended turns it on again after a failure.
    sendOfferButton->interactable = false;
    sendOfferButtonPressed(*newOffer);
}

void UITradeSendOfferPanel::OnOfferSended(bool isSuccess) {
    sendOfferButton->interactable = !isSuccess;
    offerSendedMSG->SetActive(isSuccess);
}

void UITradeSendOfferPanel::UnlockSendOffer() const {
    offerSendedMSG->SetActive(false);
}

// The bids

void UITradeOfferItem::OnEnable() {
    bidTimeText->SetText("");
    priceText->SetText("");
}

void UITradeOfferItem::Init(int price, DateTime time) {
    // A row of the pool may still show the bidder of another lot.
    profileView->Nickname->SetText("");
    profileView->ClubName->SetText("");
    bidTimeText->SetText(Formatters::FormatUtcDateAgo(time));
    priceText->SetText(Formatters::FormatGold(price));
}

void UITradeOfferItem::ShowBidder(const SocialProfile& userModel) const {
    profileView->Init(userModel, {});
}

void UITradeOfferItem::MarkAsHighestBid(bool highest) const {
    highestBidEffect->SetActive(highest);
}

void UITradeOffersListWidget::InitAsync(const TradeLot& trade) {
    GetNode().SetActive(true);
    // The pool is made at the first filling, when Layout has already set contentListParent, and is
    // reused after that.
    if (!itemsPool)
        itemsPool.emplace(itemTemplate, contentListParent);
    const std::vector<TradeOffer> offers = LotRules{trade, {}, {}}.GetGroupedOffers();
    LogInfo("Render Offer Items {0}", offers.size());
    emptyText->SetActive(offers.empty());
    // The number marks this filling, so that profiles requested for an earlier one can be told
    // apart.
    const int fill = ++fills;
    itemsPool->InitItems(static_cast<int>(offers.size()), [&](int i, UITradeOfferItem& row) {
        row.GetNode().SetActive(true);
        row.Init(offers[i].price, offers[i].time);
        // This relies on GetGroupedOffers putting the highest bid first.
        row.MarkAsHighestBid(i == 0);
        // Not awaited, so one slow profile does not hold up the other rows.
        FillRow(row, offers[i], fill);
    });
}

// The offer is taken by value because the vector it comes from is gone once InitAsync returns,
// while this still waits for the profile.
Task<> UITradeOffersListWidget::FillRow(Ref<UITradeOfferItem> row, TradeOffer offer, int fill) {
    const std::shared_ptr<SocialProfile> profile = co_await LoadProfile(offer.uid);
    // A row that the pool has handed to a later filling shows another bid by now.
    if (fill != fills || !row)
        co_return;
    if (profile)
        row->ShowBidder(*profile);
    else
        row->GetNode().SetActive(false); // a bidder who cannot be shown is left out
}

} // namespace game
