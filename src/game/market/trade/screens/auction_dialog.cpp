/*
 * Runs the car market: a filter form that writes into a shared filter object, a pooled list of lot
 * rows, and a dialog that switches between lists and a single lot. Each tab method starts a load
 * and passes it to ShowList, which fills the rows through Display; the rows call back through the
 * LotRowActions the dialog builds. Loads are coroutines, so the row, the list view and the dialog
 * each keep a counter, note its value before waiting and drop an answer once the counter has moved
 * on.
 */
#include "game/market/trade/screens/auction_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/api/status/rich_presence_service.h"
#include "game/api/vehicles/icons_service.h"
#include "game/core/contexts/game_context.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/market/records/filter_inputs.h"
#include "game/ui/formatting/formatters.h"
#include "game/vehicle/place/car_manager.h"

namespace game {

// The filter

void UITradeFilterWidget::Init(Action onFilterButtonPressed, std::shared_ptr<TradeFilter> bound) {
    // The object is shared with the dialog, not copied, so what the inputs write here is what the
    // next search sends. It must not be null, as it is read right below and in each input handler.
    filter = std::move(bound);
    OnFilterButtonPressed = std::move(onFilterButtonPressed);
    SetValueFromFilter(*filter);
}

void UITradeFilterWidget::SetValueFromFilter(const TradeFilter& shown) {
    // Zero and an empty field stand for each other: 0 is shown as nothing, 1500 as "1500", and the
    // price handlers turn text that does not parse back into 0.
    const auto number = [](int value) { return value == 0 ? std::string() : std::to_string(value); };
    uidInput->SetTextSilently(shown.uid.ToString());
    minPriceInput->SetTextSilently(number(shown.minPrice));
    maxPriceInput->SetTextSilently(number(shown.maxPrice));
    typeInput->SetTextSilently(shown.tags ? fmt::format("{}", fmt::join(*shown.tags, ",")) : "");
}

void UITradeFilterWidget::OnUIDInput(const std::string&) {
    const std::string id = FilterInputs::PlayerIdOf(uidInput->GetText());
    // Text that yields no id resets the seller to a default UID, so an id typed earlier does not
    // stay in the filter.
    filter->uid = id.empty() ? UID() : UID(id);
}

void UITradeFilterWidget::OnMinPriceInput(const std::string&) {
    // Falls back to 0 instead of keeping the last number that parsed, so the filter follows what
    // the field shows now.
    filter->minPrice = FilterInputs::ParseWholeNumber(minPriceInput->GetText()).value_or(0);
}

void UITradeFilterWidget::OnMaxPriceInput(const std::string&) {
    filter->maxPrice = FilterInputs::ParseWholeNumber(maxPriceInput->GetText()).value_or(0);
}

void UITradeFilterWidget::OnVehicleTypeInput(const std::string&) {
    filter->tags = FilterInputs::TagsOf(typeInput->GetText());
}

void UITradeFilterWidget::Filter() {
    // Locks the search button before the callback runs. AuctionDialog::Display unlocks it when a
    // list is shown.
    SetInteractable(false);
    if (OnFilterButtonPressed)
        OnFilterButtonPressed();
}

void UITradeFilterWidget::SetInteractable(bool interactable) const {
    filterTradesButton->interactable = interactable;
}

// A row

void UITradeLotItem::Init(const TradeLot& trade, UITimeoutViewHelper& timeoutHelper, const LotRowActions& given,
                          bool isWishListed) {
    // Rows are reused for other lots, so each widget has to be set in both directions here. One
    // that is set for some lots and skipped for others would keep the state of the lot shown
    // before.
    actions = given;
    tradeID = trade.tradeID;
    const LotRules rules{trade, CurrentPlayerProvider::uid, DateTime::UtcNow()};
    const bool running = rules.IsTradeActive();
    // Holding the highest bid is marked while the lot runs; once it has ended, the reason panel
    // takes over and the buyer mark tells who got the car.
    badgesPanel->Show(running && rules.IsMyBidHighest(), rules.IsBuyer(), rules.IsTradeOwner());
    completeReasonPanel->Show(!running, rules.CompleteReason());
    // Raising fills makes both an icon still loading and a claim still waiting for the former lot
    // notice that the row has moved on.
    ShowIcon(trade.vin, trade.startTime, ++fills);

    // The offers list can be missing as well as empty, and both mean that the price shown is the
    // minimum bid rather than a current one.
    const bool hasOffers = trade.offers && !trade.offers->empty();
    vehicleNameText->SetText(trade.vehicleName);
    priceText->SetText(Formatters::FormatGold(rules.GetMinOfferPrice()));
    uidText->SetText(Formatters::FormatUID(trade.uid));
    // Clears the former lot's seller and hides the panel. The name comes later from
    // UITradeLotListView::ShowSellers, if the profile is found.
    ShowSeller("");
    vehicleTypeText->SetText(EnumName(trade.type));
    const int bids = hasOffers ? static_cast<int>(trade.offers->size()) : 0;
    offersCountText->SetText(bids == 0 ? "No bids" : bids == 1 ? "1 bid" : fmt::format("{} bids", bids));
    currentBidMinBidText->SetText(hasOffers ? "Current Bid: " : "Min Bid: ");
    vinText->SetText(Formatters::FormatVIN(trade.vin));
    tradeIDText->SetText(Formatters::FormatTID(trade.tradeID));
    // A buy-now total of 0 means the lot has no such price, so the whole column goes.
    buyNowLayout->SetActive(trade.priceBuyNow.total > 0);
    buyNowPrice->SetText(Formatters::FormatGold(trade.priceBuyNow.total));

    returnOfferLayout->SetActive(rules.HaveOfferToReturn());
    takeVehicleLayout->SetActive(rules.CanTakeVehicle());
    takeGoldLayout->SetActive(rules.CanGoldFoSellBeReceived());
    ShowFavorite(isWishListed);
    timePanel->SetActive(running);
    if (running)
        timeoutHelper.AddViewTarget(trade.endTime, timeoutText);
}

void UITradeLotItem::ShowSeller(const std::string& nick) const {
    sellerNameText->SetText(nick);
    sellerPanel->SetActive(!nick.empty());
}

Task<> UITradeLotItem::ShowIcon(VIN vin, DateTime cacheAfter, int fill) {
    // The placeholder is put up before the wait, so the picture of the former lot is not seen next
    // to the new name.
    vehicleIcon->GetNode().SetActive(false);
    vehicleIconPlaceholderLayout->SetActive(true);
    const std::shared_ptr<Texture> icon = co_await LoadIcon(vin, cacheAfter);
    // The pool may have handed this row to another lot meanwhile.
    if (fill != fills)
        co_return;
    if (icon)
        vehicleIcon->sprite = Sprite::Of(icon);
    vehicleIcon->GetNode().SetActive(icon != nullptr);
    vehicleIconPlaceholderLayout->SetActive(icon == nullptr);
}

void UITradeLotItem::Select() const {
    actions.onSelect(tradeID);
}

Task<> UITradeLotItem::Claim(LotClaim claim, std::vector<Ref<Node>> buttons) {
    // Hidden while the server decides, and back when it refuses, for another try.
    std::vector<bool> shown;
    // The groups passed in can hold buttons this lot does not offer, so the state of each is noted
    // first. With the return button hidden and the car button shown, shown becomes {false, true},
    // and a refusal brings back the car button alone.
    for (const Ref<Node>& button : buttons) {
        shown.push_back(button->IsActive());
        button->SetActive(false);
    }
    // Init sets the buttons anew when the row goes to another lot. Comparing this number after the
    // wait keeps a late refusal from overwriting them.
    const int fill = fills;
    // An empty claim is treated like a refusal, so the buttons return straight away.
    if (claim && co_await claim(tradeID))
        co_return;
    for (size_t i = 0; i < buttons.size() && fill == fills; ++i)
        buttons[i]->SetActive(shown[i]);
}

void UITradeLotItem::ReturnOffer() {
    Claim(actions.onReturnOffer, {returnOfferLayout});
}

void UITradeLotItem::TakeVehicle() {
    // A claim that succeeds leaves its whole group hidden, so taking the car also removes the
    // button for taking gold back.
    Claim(actions.onTakeVehicle, {returnOfferLayout, takeVehicleLayout});
}

void UITradeLotItem::TakeGold() {
    Claim(actions.onTakeGold, {returnOfferLayout, takeVehicleLayout, takeGoldLayout});
}

void UITradeLotItem::AddFavorite() {
    // The mark changes on the press itself; the row does not look at any result of the callback.
    actions.onAddToWishList(tradeID);
    ShowFavorite(true);
}

void UITradeLotItem::DelFavorite() {
    ShowFavorite(false);
    actions.onDeleteFromWishList(tradeID);
}

void UITradeLotItem::ShowFavorite(bool favorite) const {
    addFavoriteButton->SetActive(!favorite);
    delFavoriteButton->SetActive(favorite);
    FavoriteOutline->SetActive(favorite);
}

// The list

void UITradeLotListView::Init(const TradeLotList& lotsList, const LotRowActions& actions,
                              const std::function<bool(const std::string&)>& isInWishListed) {
    // Must come before the rows are filled: the old targets point at texts that are about to show
    // other lots, and each row's Init adds its new target.
    timeoutViewHelper.Clear();
    // The pool is made at the first fill, once Layout has set contentListParent, and the same pool
    // serves later fills.
    if (!itemsPool)
        itemsPool.emplace(lotItemTemplate, contentListParent);
    notingFoundMsg->SetActive(lotsList.list.empty());
    // Both vectors grow in the same callback, so sellers[i] and rows[i] belong to the same lot.
    // ShowSellers relies on that pairing.
    std::vector<UID> sellers;
    std::vector<Ref<UITradeLotItem>> rows;
    itemsPool->InitItems(static_cast<int>(lotsList.list.size()), [&](int i, UITradeLotItem& row) {
        const TradeLot& lot = lotsList.list[i];
        row.Init(lot, timeoutViewHelper, actions, isInWishListed(lot.tradeID));
        sellers.push_back(lot.uid);
        rows.emplace_back(row);
    });
    timeoutViewHelper.Refresh();
    ShowSellers(std::move(sellers), std::move(rows), ++fills);
}

Task<> UITradeLotListView::ShowSellers(std::vector<UID> sellers, std::vector<Ref<UITradeLotItem>> rows, int fill) {
    // A sorted copy without duplicates goes into the request, while sellers keeps its order to
    // match rows. Sellers B, A, B are asked for as A, B. The sort is needed because unique removes
    // only neighbouring equals.
    std::vector<UID> asked = sellers;
    std::ranges::sort(asked);
    asked.erase(std::ranges::unique(asked).begin(), asked.end());
    if (asked.empty())
        co_return;
    const ProfileList profiles = co_await Services::Get<SocialService>()->GetProfiles(asked);
    // A later fill may have handed the rows to other lots meanwhile.
    if (fill != fills || !profiles)
        co_return;
    // Missing and deleted profiles are left out of the map, so the rows of those sellers keep the
    // hidden name panel that Init gave them.
    std::map<UID, std::string> nicks;
    for (const std::shared_ptr<SocialProfile>& profile : *profiles)
        if (profile && !profile->isDeleted)
            nicks.emplace(profile->uid, profile->nick);
    for (size_t i = 0; i < rows.size(); ++i)
        if (const auto nick = nicks.find(sellers[i]); nick != nicks.end() && rows[i])
            rows[i]->ShowSeller(nick->second);
}

// The browser

void AuctionDialog::OnEnableDialog() {
    Services::Get<TradeService>()->GetFavoritesSaver();
}

void AuctionDialog::OnDisableDialog() {
    Services::Get<TradeService>()->Save();
}

void AuctionDialog::OnDialogClose() {
    BaseDialogWithGameContext::OnDialogClose();
    if (CarManager::ins)
        CarManager::ins->Uninitialize();
}

void AuctionDialog::Begin() {
    // Set here because no input of the filter form writes the status; searches carry Open whatever
    // the player types.
    searchFilter->status = TradeStatus::Open;
    filterWidget->Init(Action(Bind(this, &AuctionDialog::SearchTrades)).Weak(), searchFilter);
    returnAllOffersButton->SetActive(false);
}

void AuctionDialog::OnOpen() {
    Begin();
    HideLotView();
    SearchTrades();
    Services::Get<RichPresenceService>()->SetMyStatusInTrading();
}

void AuctionDialog::OnOpen(TradeLot lot) {
    // No list is loaded for this way in. BackButtonActions loads the one for shownTab when the
    // player leaves the lot view.
    Begin();
    ShowTrade(std::move(lot));
}

void AuctionDialog::OnOpen(std::string tradeID) {
    Begin();
    ShowTrade(std::move(tradeID));
}

// The numbers must match the shownTab value that each of these methods sets, because
// BackButtonActions passes shownTab back in. The default covers 5 and any index out of range.
void AuctionDialog::SelectTab(int index) {
    switch (index) {
    case 0: return SearchTrades();
    case 1: return OpenMyTradesTab();
    case 2: return OpenAllMyOffer();
    case 3: return OpenFavoritenTab();
    case 4: return OpenFollowersTab();
    default: return OpenMyPendingTrades();
    }
}

void AuctionDialog::SearchTrades() {
    shownTab = 0;
    // The filter applies to this list alone, so the other tab methods hide its panel.
    filterPanel->SetActive(true);
    ShowList(Services::Get<TradeService>()->LoadTradesWithFilter(*searchFilter));
}

void AuctionDialog::OpenMyTradesTab() {
    shownTab = 1;
    filterPanel->SetActive(false);
    ShowList(Services::Get<TradeService>()->LoadMyTrades(), true);
}

void AuctionDialog::OpenAllMyOffer() {
    shownTab = 2;
    filterPanel->SetActive(false);
    // The last argument makes ShowList keep a copy of the list for RetrieveAllGoldFromOffers and
    // lets the take-back button appear.
    ShowList(Services::Get<TradeService>()->GetAllMyOffers(), false, true);
}

void AuctionDialog::OpenFavoritenTab() {
    shownTab = 3;
    filterPanel->SetActive(false);
    ShowList(Services::Get<TradeService>()->LoadOnlyFavorites());
}

void AuctionDialog::OpenFollowersTab() {
    shownTab = 4;
    filterPanel->SetActive(false);
    ShowList(Services::Get<TradeService>()->LoadOnlyFollowings());
}

void AuctionDialog::OpenMyPendingTrades() {
    shownTab = 5;
    filterPanel->SetActive(false);
    ShowList(Services::Get<TradeService>()->LoadMyPendingLots());
}

Task<> AuctionDialog::ShowList(Task<TradeLotList> load, bool sortNewestFirst, bool ownBids) {
    // If a second tab is pressed while the first still loads, the first call holds 1 and lists is
    // 2, so the first result is dropped and cannot replace the newer list. The newer call unlocks
    // the filter button.
    const int list = ++lists;
    filterWidget->SetInteractable(false);
    TradeLotList loaded = co_await load;
    if (list != lists)
        co_return;
    if (sortNewestFirst)
        SortByCreateDate(loaded);
    // Copied here because the next step moves the list away.
    if (ownBids)
        toRetrieveList = loaded;
    Display(std::move(loaded));
    // Has to follow Display, which hides this button for each list it shows.
    returnAllOffersButton->SetActive(ownBids &&
                                     HasGoldToRetrieve(toRetrieveList, CurrentPlayerProvider::uid, DateTime::UtcNow()));
}

Task<> AuctionDialog::ShowList(Task<std::optional<TradeLotList>> load, bool sortNewestFirst, bool ownBids) {
    // Adapts a load that may bring nothing: a missing list is shown as an empty one. The task is a
    // parameter of the lambda and not a capture, because a coroutine keeps its parameters in its
    // own frame, while captures live in the temporary lambda object.
    co_await ShowList(
        [](Task<std::optional<TradeLotList>> optional) -> Task<TradeLotList> {
            co_return (co_await optional).value_or(TradeLotList());
        }(std::move(load)),
        sortNewestFirst, ownBids);
}

void AuctionDialog::Display(TradeLotList list) {
    returnAllOffersButton->SetActive(false);
    // Stored before the rows are filled, since ShowTradeLotInfo later looks up the pressed lot in
    // this member.
    tradeLotList = std::move(list);
    const auto trade = Services::Get<TradeService>();
    lotListViewWidget->Init(*tradeLotList, RowActions(),
                            [trade](const std::string& tid) { return trade->IsWishListed(tid); });
    filterWidget->SetInteractable(true);
}

LotRowActions AuctionDialog::RowActions() {
    // The three claims go through the dialog, which reports success and refreshes the profile. The
    // wish list callbacks need just the service, so they capture that alone.
    const Ref<AuctionDialog> self(*this);
    const auto trade = Services::Get<TradeService>();
    return {.onSelect = Callback<std::string>(Bind(this, &AuctionDialog::ShowTradeLotInfo)).Weak(),
            .onReturnOffer = [self](std::string tid) { return self->OnReturnOfferCallback(std::move(tid)); },
            .onAddToWishList = [trade](const std::string& tid) { trade->AddToWishList(tid); },
            .onDeleteFromWishList = [trade](const std::string& tid) { trade->RemoveFromWishList(tid); },
            .onTakeVehicle = [self](std::string tid) { return self->OnTakeVehicle(std::move(tid)); },
            .onTakeGold = [self](std::string tid) { return self->OnTakeGold(std::move(tid)); }};
}

Task<> AuctionDialog::RetrieveAllGoldFromOffers() {
    // Draws from the same counter as ShowList. A tab opened during the wait therefore wins over
    // this answer, and a list still loading when the button is pressed is dropped.
    const int list = ++lists;
    returnAllOffersButton->SetActive(false);
    std::optional<TradeLotList> returned = co_await Services::Get<TradeService>()->ReturnMyOffers(toRetrieveList);
    if (list == lists)
        Display(returned.value_or(TradeLotList()));
}

// Claims

Task<bool> AuctionDialog::OnTakeVehicle(std::string tid) {
    // Only a car that came says so.
    if (IsNullOrEmpty(co_await Services::Get<TradeService>()->TakeVehicleFromTrade(tid)))
        co_return false;
    ctx->GetPlayerProfile(true);
    ShowSuccessPopUp("Vehicle successfully delivered to your garage!");
    co_return true;
}

Task<bool> AuctionDialog::OnTakeGold(std::string tid) {
    // An empty answer counts as a refusal. The false goes back to UITradeLotItem::Claim, which
    // then restores the buttons; true leaves them hidden.
    if (IsNullOrEmpty(co_await Services::Get<TradeService>()->TakeGoldFromTrade(tid)))
        co_return false;
    ctx->GetPlayerProfile(true);
    co_return true;
}

Task<bool> AuctionDialog::OnReturnOfferCallback(std::string tid) {
    if (!co_await Services::Get<TradeService>()->ReturnMyOffer(tid))
        co_return false;
    ctx->GetPlayerProfile(true);
    ShowSuccessPopUp("Your offer has been canceled, and the gold has been returned to your wallet");
    co_return true;
}

// The lot view

void AuctionDialog::ShowTradeLotInfo(const std::string& tradeID) {
    if (!tradeLotList)
        return;
    // A row hands over just the id, so the full lot is taken from the list on display; an id that
    // is not in it does nothing.
    const auto found = std::ranges::find(tradeLotList->list, tradeID, &TradeLot::tradeID);
    if (found != tradeLotList->list.end())
        ShowTrade(*found);
}

// Takes the lot by value, because ShowTradeLotInfo passes an element of tradeLotList and the next
// Display replaces that list.
void AuctionDialog::ShowTrade(TradeLot lot) {
    lotShown = true;
    lotsViewWidget->SetActive(false);
    tradeViewWidget->GetNode().SetActive(true);
    const Ref<AuctionDialog> self(*this);
    tradeViewWidget->Init(
        ctx, std::move(lot), [self](std::string tid) { return self->OnTakeVehicle(std::move(tid)); },
        [self](std::string tid) { return self->OnTakeGold(std::move(tid)); },
        [self](std::string tid) { return self->OnReturnOfferCallback(std::move(tid)); });
}

void AuctionDialog::ShowTrade(std::string tradeID) {
    lotShown = true;
    lotsViewWidget->SetActive(false);
    tradeViewWidget->GetNode().SetActive(true);
    const Ref<AuctionDialog> self(*this);
    tradeViewWidget->Init(
        ctx, std::move(tradeID), [self](std::string tid) { return self->OnTakeVehicle(std::move(tid)); },
        [self](std::string tid) { return self->OnTakeGold(std::move(tid)); },
        [self](std::string tid) { return self->OnReturnOfferCallback(std::move(tid)); });
}

void AuctionDialog::HideLotView() {
    lotShown = false;
    tradeViewWidget->ShowDetailedWidget();
    tradeViewWidget->GetNode().SetActive(false);
    lotsViewWidget->SetActive(true);
}

void AuctionDialog::BackButtonActions() {
    // The lot view gets the press first and may use it up for a step of its own. After that a
    // press leads from the lot to the lists, and from the lists to the garage.
    if (lotShown && tradeViewWidget->BackButtonActions())
        return;
    if (lotShown) {
        // What was done in the lot view, a bid or a claim, shows in the list at once.
        HideLotView();
        // Loads the tab the player came from; for the search tab the filter still holds what was
        // typed.
        SelectTab(shownTab);
        return;
    }
    LeaveToGarage();
}

void AuctionDialog::LeaveToGarage() {
    Close();
    // The garage opens only when none is open yet and the context can supply a MyGarageContext;
    // otherwise closing is all that happens.
    if (!UI().GetOpenedDialog<GarageDialog>())
        if (const auto garage = ctx->TryGet<MyGarageContext>())
            UI().Open<GarageDialog>(garage);
}

} // namespace game
