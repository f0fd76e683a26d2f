/*
 * Loads the player's car offers into two lists and lets the selected one be acted on through the
 * server. LoadOffers spawns a row for each offer; a press goes through OfferItemView::SelectOffer
 * back to the dialog, which makes the row selectedItem, starts fetching its car record and has
 * UpdateButtons pick the buttons for its kind. An action asks TradingService and, on success,
 * takes the row away with Remove or, for a bought car, closes the dialog. selectedItem must be set
 * before UpdateButtons, which reads it along with myCars.
 */
#include "game/market/offers/screens/car_trading_offers_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/core/contexts/game_context.h"
#include "game/core/profiles/profiles.h"
#include "game/market/offers/trading_service.h"
#include "game/social/profiles/screens/user_profile_dialog.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

/// Digits in groups of three with a space between, as in "12 345 678". Zero shows as no digit unless asked to.
std::string SpacedDigits(int value, bool zeroAsDigit) {
    if (value == 0)
        return zeroAsDigit ? "0" : "";
    std::string digits = std::to_string(value);
    // Works from the right, so an inserted space does not shift the places still to come: 12345678
    // becomes "12345 678" and then "12 345 678". A minus sign raises the limit to 1, which keeps
    // -123456 from becoming "- 123 456".
    for (auto at = std::ssize(digits) - 3; at > (digits.front() == '-' ? 1 : 0); at -= 3)
        digits.insert(static_cast<size_t>(at), " ");
    return digits;
}

void DeselectAll(const std::vector<Ref<OfferItemView>>& rows) {
    for (const Ref<OfferItemView>& row : rows)
        if (row)
            row->Deselect();
}

} // namespace

void OfferItemView::Init(bool isInbox, CarBuyOffer shownOffer, bool completed) {
    IsInbox = isInbox;
    isCompleted = completed;
    offer = std::move(shownOffer);
    costText->SetText(std::to_string(offer.offerPrice));
    carIDText->SetText(offer.carData.carID);
    boughtBadge->SetActive(isCompleted);
    Deselect();
    // Not waited for: the row is usable at once and shows its placeholder name and picture in the
    // meantime.
    LoadProfile();
}

Task<> OfferItemView::LoadProfile() {
    // The qualifier is needed, because the member of the same name hides the free function.
    // Without a profile the row keeps its placeholders.
    const std::shared_ptr<SocialProfile> loaded = co_await game::LoadProfile(offer.uid);
    if (!loaded)
        co_return;
    profile = loaded;
    const auto picture = loaded->GetSpriteAvatar();
    avatar->sprite = picture ? Sprite::Of(picture) : theme::SpriteOf(Icon::AccountCircle);
    nicknameText->SetText(loaded->nick);
}

void OfferItemView::SelectOffer() {
    // Has to be asked first. Completed offers are spawned with inbox set to true, so testing
    // IsInbox before this would treat a bought car as a received offer.
    if (isCompleted)
        dialog->SelectOfferCompleted(*this);
    else if (IsInbox)
        dialog->SelectOfferInbox(*this);
    else
        dialog->SelectOfferSent(*this);
}

void CarTradingOffersDialog::OnOpen() {
    MyInbox = true;
    UpdateButtons(OfferType::NONE);
    UpdateCheckboxes();
    // Runs on after OnOpen returns, so the screen is up before its rows are.
    LoadOffers();
}

Task<> CarTradingOffersDialog::LoadOffers() {
    // Whether each received offer's car can still be sold is told by the garage as the server has it.
    myCars = (co_await Services::Get<VehicleService>()->GetMyVehicleList()).ToVinList();
    const std::optional<CarBuyOfferLists> offers = co_await Services::Get<TradingService>()->GetMyOffers();
    if (offers) {
        // Bought cars share the inbox with received offers and are spawned ahead of them.
        for (const auto& bought : offers->completed)
            SpawnOfferView(bought, true, true);
        for (const auto& received : offers->received)
            SpawnOfferView(received, true, false);
        for (const auto& sent : offers->sent)
            SpawnOfferView(sent, false, false);
    }
    UpdateEmptyNotes();
}

void CarTradingOffersDialog::BackButtonActions() {
    UI().Open<UserProfileDialog>(ctx);
    Close();
}

// Hides the details but keeps selectedItem and the mark on its row; pressing a row brings the
// details back.
void CarTradingOffersDialog::SelectInbox() {
    MyInbox = true;
    UpdateButtons(OfferType::NONE);
    UpdateCheckboxes();
}

void CarTradingOffersDialog::SelectSent() {
    MyInbox = false;
    UpdateButtons(OfferType::NONE);
    UpdateCheckboxes();
}

void CarTradingOffersDialog::UpdateCheckboxes() {
    inboxCheckbox->SetActive(MyInbox);
    scrollPanelInbox->SetActive(MyInbox);
    sentCheckbox->SetActive(!MyInbox);
    scroolPanelSent->SetActive(!MyInbox);
}

void CarTradingOffersDialog::UpdateEmptyNotes() {
    // Looks for living rows and not at the size of the list, as a reference to a destroyed row is
    // empty. Bought cars count too, so one of them is enough to hide the inbox note.
    emptyInboxText->SetActive(std::ranges::none_of(inboxItemViews, [](const auto& row) { return bool(row); }));
    emptySentText->SetActive(std::ranges::none_of(sentItemViews, [](const auto& row) { return bool(row); }));
}

void CarTradingOffersDialog::SpawnOfferView(CarBuyOffer offer, bool inbox, bool isCompleted) {
    OfferItemView& row = offerItemViewTemplate.Create(inbox ? *inboxContent : *sentContent);
    // Set before the row can be pressed, since SelectOffer goes through it.
    row.dialog = this;
    (inbox ? inboxItemViews : sentItemViews).emplace_back(row);
    row.Init(inbox, std::move(offer), isCompleted);
}

void CarTradingOffersDialog::SelectOfferInbox(Ref<OfferItemView> row) {
    DeselectAll(inboxItemViews);
    row->Select();
    selectedItem = row;
    UpdateButtons(OfferType::RECEVIED);
    // Not waited for, so the buttons and the price come from what the list already held. The
    // record replaces the row's car data when it arrives.
    DownloadCarRecord(row);
    selectedRequestCost->SetText(SpacedDigits(row->offer.offerPrice, false));
}

void CarTradingOffersDialog::SelectOfferCompleted(Ref<OfferItemView> row) {
    DeselectAll(inboxItemViews);
    row->Select();
    selectedItem = row;
    DownloadCarRecord(row);
    UpdateButtons(OfferType::COMPLETED);
    selectedRequestCost->SetText(SpacedDigits(row->offer.offerPrice, true));
}

void CarTradingOffersDialog::SelectOfferSent(Ref<OfferItemView> row) {
    DeselectAll(sentItemViews);
    row->Select();
    selectedItem = row;
    DownloadCarRecord(row);
    UpdateButtons(OfferType::SENT);
    selectedRequestCost->SetText(SpacedDigits(row->offer.offerPrice, true));
}

// Each kind of offer has its own source for the preview. If none comes back, the row keeps the car
// data it was listed with.
Task<> CarTradingOffersDialog::DownloadCarRecord(Ref<OfferItemView> row) {
    const auto trading = Services::Get<TradingService>();
    const VIN vin = row->offer.carData.vin;
    const std::optional<CarData> record = co_await (row->isCompleted ? trading->GetCarPreviewFromSold(vin)
                                                    : row->IsInbox   ? trading->GetCarPreviewFromOffers(vin)
                                                                     : trading->GetCarPreviewFromSent(vin));
    if (record)
        row->offer.carData = *record;
}

// Compares VINs, so another car of the same model does not count, whatever the parameter's name
// suggests.
bool CarTradingOffersDialog::HasCar(const VIN& carID) const {
    return std::ranges::find(myCars, carID) != myCars.end();
}

void CarTradingOffersDialog::UpdateButtons(OfferType type) {
    const bool selected = static_cast<bool>(selectedItem);
    const bool received = selected && type == OfferType::RECEVIED;
    // Testing received first keeps an empty selectedItem from being followed. A received offer for
    // a car in myCars shows the sell and delete buttons; for any other car it shows the delete
    // button and the note.
    const bool carGone = received && !HasCar(selectedItem->offer.carData.vin);
    infoPanel->SetActive(selected && type != OfferType::NONE);
    sellCarButton->SetActive(received && !carGone);
    deleteRequestButton->SetActive(received);
    goldBackButton->SetActive(selected && type == OfferType::SENT);
    getCarButton->SetActive(selected && type == OfferType::COMPLETED);
    costPanel->SetActive(selected && type != OfferType::COMPLETED);
    youDontHaveCarText->SetActive(carGone);
}

// The current player is always uid and the offer's player otherUID, whichever of them made the
// offer.
SimpleOfferDto CarTradingOffersDialog::Naming(const CarBuyOffer& offer) {
    return {.offerID = offer.id, .uid = CurrentPlayerProvider::uid, .otherUID = offer.uid};
}

void CarTradingOffersDialog::Remove(Ref<OfferItemView> row) {
    // A row stands in one list, and erasing it from the other does nothing. Both come before
    // Destroy, so that the empty notes below no longer count the row.
    std::erase(inboxItemViews, row);
    std::erase(sentItemViews, row);
    // Another row may have been selected while the server was answering; that selection and its
    // buttons stay.
    if (selectedItem == row) {
        selectedItem = {};
        UpdateButtons(OfferType::NONE);
    }
    if (row)
        row->GetNode().Destroy();
    UpdateEmptyNotes();
}

// Each action answers for the row that was selected when it was pressed, whichever is selected by the time the
// server answers.

Task<> CarTradingOffersDialog::SellThisCar() {
    // Hidden before the wait, so that a second press cannot send the sale twice. After a refusal
    // it returns when a received offer whose car is still there is selected.
    sellCarButton->SetActive(false);
    const Ref<OfferItemView> row = selectedItem;
    if (!row)
        co_return;
    // A copy, because the VIN and the price are needed after the wait, independent of what happens
    // to the row.
    const CarBuyOffer offer = row->offer;
    if (!co_await Services::Get<TradingService>()->SellCar(Naming(offer)))
        co_return;
    LogInfo("Car SOLD");
    // Other offers for the same car, once selected, then show the note in place of the sell
    // button.
    std::erase(myCars, offer.carData.vin);
    ShowMessage(fmt::format("Car sold! You have received <color=yellow>{0}</color> Gold coins", offer.offerPrice));
    Remove(row);
}

Task<> CarTradingOffersDialog::DeleteSelectedRequest() {
    deleteRequestButton->SetActive(false);
    const Ref<OfferItemView> row = selectedItem;
    if (!row)
        co_return;
    if (!co_await Services::Get<TradingService>()->DeleteOffer(Naming(row->offer)))
        co_return;
    ShowSuccessMessage("Offer removed.");
    Remove(row);
}

Task<> CarTradingOffersDialog::CancelOffer() {
    goldBackButton->SetActive(false);
    const Ref<OfferItemView> row = selectedItem;
    if (!row)
        co_return;
    // Read before the wait, so that the message does not depend on the row afterwards.
    const int price = row->offer.offerPrice;
    if (!co_await Services::Get<TradingService>()->CancelOffer(Naming(row->offer)))
        co_return;
    ShowMessage(fmt::format("Offer removed.! Returned <color=yellow>{0}</color> Gold coins", price));
    Remove(row);
}

Task<> CarTradingOffersDialog::GetCar() {
    getCarButton->SetActive(false);
    const Ref<OfferItemView> row = selectedItem;
    if (!row)
        co_return;
    // Success closes the whole dialog, so the row needs no Remove.
    if (co_await Services::Get<TradingService>()->GetBoughtCar(row->offer.id))
        Close();
}

} // namespace game
