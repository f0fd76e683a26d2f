/*
 * Composes a market lot for the car on show in the garage and asks the server to open it. The
 * widgets' handlers write their part into newTradeLot and then check it again, which decides
 * whether the open button works. After a confirmation the lot goes to the trade service; a failure
 * is reported, while success leads to the market, with the garage to follow once that closes. A
 * lot that the car has already is kept apart in currentVehicleTrade, for GoToTrade to show.
 */
#include "game/market/sale/screens/auction_create_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/serializers.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/market/trade/screens/auction_dialog.h"
#include "game/market/trade/trade_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/vehicle/car/icons_camera.h"

#include <charconv>

namespace game {

void AuctionCreateDialog::OnOpen() {
    // Both lots start empty, so that no price or VIN from an earlier opening carries over.
    newTradeLot = {};
    currentVehicleTrade = {};
    inTradeMSG->SetActive(false);
    panelHowItWorks->SetActive(false);
    // The task is not awaited, so the setup below does not wait for the lookup of an existing lot.
    OpenSellCurrentVehicle();

    std::vector<std::string> periods;
    for (const auto& [label, hours] : auctionDurationInHoursOptions)
        periods.push_back(label);
    TradePeriodDropDown->SetOptions(std::move(periods));
    std::vector<std::string> types;
    for (const auto& [type, name] : engine::Enumerators<wire::TradeVehicleType>())
        types.emplace_back(name);
    VehicleTypeDropDown->SetOptions(std::move(types));

    MinBidPrice->SetTextSilently("");
    BuyNowPrice->SetTextSilently("");
    MinBidPriceForBuyer->SetText("");
    BuyNowPriceForBuyer->SetText("");
    // The handlers ignore their argument and read the dropdowns, so the options must be in place
    // by now.
    OnVehicleTypeSelected(0);
    OnTradePeriodSelected(0);
    SetButtonInteractable(false);
}

Task<> AuctionCreateDialog::OpenSellCurrentVehicle() {
    // The coroutine holds its own shared pointer, which keeps the car alive while the lookup
    // waits.
    const auto car = vehicleData();
    if (!car)
        co_return;
    newTradeLot.vin = car->vin;
    newTradeLot.vehicleName = car->carID;
    vehicleName->SetText(car->carID);
    const auto picture = GetVehicleIconSprite(car->vin);
    vehicleIcon->GetNode().SetActive(picture != nullptr);
    vehicleIconPlaceholder->SetActive(!picture);
    if (picture)
        vehicleIcon->sprite = Sprite::Of(picture);

    currentVehicleTrade = co_await Services::Get<TradeService>()->GetTradeByVin(car->vin);
    // An empty lot stands for no lot and for a failed request alike, so the message stays hidden
    // in both cases.
    inTradeMSG->SetActive(!IsNullOrEmpty(currentVehicleTrade));
}

std::shared_ptr<Texture> AuctionCreateDialog::GetVehicleIconSprite(const VIN& vin) {
    return IconsCamera::LoadMyCarIcon(vin.ToString());
}

int AuctionCreateDialog::LimitInputValue(TextField& input) const {
    const std::string text = input.GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty field, text after the digits or a number too large for an int gives 0 and leaves
    // the field alone. With the default limit, "250000" passes on and is cut to 100000, and "-5"
    // becomes 0.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    value = std::clamp(value, 0, maxPrice);
    // Written silently, so that the correction does not come back as another edit.
    input.SetTextSilently(std::to_string(value));
    return value;
}

void AuctionCreateDialog::MinBidPriceForBuyerInputFieldEdit(const std::string&) {
    OnValidateInputPrice(LimitInputValue(*MinBidPrice));
    // The 0 is ignored: the handler rereads the dropdown, so the chosen period stays and the end
    // time is counted afresh from now.
    OnTradePeriodSelected(0);
    SetButtonInteractable(ShowButtonIfValidaData());
    MinBidPriceForBuyer->SetText(
        Formatters::FormatPriceIncludeTax(newTradeLot.price.total, newTradeLot.price.feeAmount));
}

void AuctionCreateDialog::BuyNowPriceForBuyerInputFieldEdit(const std::string&) {
    OnValidateInputBuyNowPrice(LimitInputValue(*BuyNowPrice));
    SetButtonInteractable(ShowButtonIfValidaData());
    BuyNowPriceForBuyer->SetText(
        Formatters::FormatPriceIncludeTax(newTradeLot.priceBuyNow.total, newTradeLot.priceBuyNow.feeAmount));
}

void AuctionCreateDialog::OnTradePeriodSelected(int) {
    const auto& options = TradePeriodDropDown->Options();
    const int chosen = TradePeriodDropDown->Value();
    // The hours are looked up by label and not by position. A choice outside the list, such as -1,
    // or a label that is not found gives 0 hours.
    const int* hours = chosen >= 0 && chosen < std::ssize(options)
                           ? auctionDurationInHoursOptions.Find(options[static_cast<size_t>(chosen)])
                           : nullptr;
    newTradeLot.periodInHours = hours ? *hours : 0;
    LogInfo("OnTradePeriodSelected{}", newTradeLot.periodInHours);
    EndTime->SetText("END TIME: " +
                     Formatters::FormatDateTime(DateTime::LocalNow() + std::chrono::hours(newTradeLot.periodInHours)));
    SetButtonInteractable(ShowButtonIfValidaData());
}

void AuctionCreateDialog::OnVehicleTypeSelected(int) {
    const auto types = engine::Enumerators<wire::TradeVehicleType>();
    const int chosen = VehicleTypeDropDown->Value();
    // Set first, so that a choice outside the list leaves the type unknown instead of keeping the
    // one chosen before.
    newTradeLot.type = wire::TradeVehicleType::unknown;
    if (chosen >= 0 && chosen < std::ssize(types)) {
        const auto& [type, name] = types[static_cast<size_t>(chosen)];
        newTradeLot.type = type;
        LogInfo("VehicleType:{}/{}", name, static_cast<int>(type));
    }
    SetButtonInteractable(ShowButtonIfValidaData());
}

bool AuctionCreateDialog::ShowButtonIfValidaData() const {
    const int buyNow = newTradeLot.priceBuyNow.total;
    // Compares the totals and not the typed prices. A buy-now total of 0 means that none is asked
    // and passes; 1 to 50 is refused, and 51 is the first that will do.
    return newTradeLot.price.total >= 1 && !newTradeLot.vin.IsEmpty() && (buyNow == 0 || buyNow >= leastBuyNowTotal);
}

void AuctionCreateDialog::SetButtonInteractable(bool flag) const {
    OpenTradeButton->interactable = flag;
}

void AuctionCreateDialog::OpenTrade() {
    // Checked here as well, so that a call which does not depend on the button's state cannot open
    // an unfinished lot.
    if (!ShowButtonIfValidaData())
        return;
    UI().Open<AreYouSureDialog>("Are you sure you want to sell your vehicle on the Community Market?",
                                Bind(this, [this] { OpenConfirmed(); }));
}

Task<> AuctionCreateDialog::OpenConfirmed() {
    // The loading dialog may be gone by the time the request returns, so the reference is tested
    // before each Close.
    const Ref<LoadingPopUpDialog> loading = UI().Open<LoadingPopUpDialog>();
    LogInfo("{}", ToJsonText(newTradeLot, JsonSerializerSettingsProvider()));
    const TradeLot opened = co_await Services::Get<TradeService>()->OpenTrade(newTradeLot);
    LogInfo("{}", ToJsonText(opened, JsonSerializerSettingsProvider()));
    // On failure this dialog stays open and newTradeLot keeps what was composed, so the player can
    // try again.
    if (IsNullOrEmpty(opened)) {
        if (loading)
            loading->Close();
        co_return ShowErrorPopUp("Request failed. if error come again write to Support.");
    }
    if (loading)
        loading->Close();
    // The garage brings the car out again when the market closes, now with its lot, though the list of cars no
    // longer holds it.
    MyCurrentGarageVehicleHolder::SelectVehicle(opened.vin);
    ShowInMarket(opened);
    ShowSuccessPopUp("Trade is Open. Congratulations! Don't forget to accept Offer.");
}

void AuctionCreateDialog::GoToTrade() {
    ShowInMarket(currentVehicleTrade);
}

// Takes the lot by value, so that moving it into the market dialog leaves currentVehicleTrade as
// it was. The context and the callback are used after Close, so the dialog object has to outlast
// that call.
void AuctionCreateDialog::ShowInMarket(TradeLot lot) {
    Close();
    UI().Open<AuctionDialog>(WhenClosed(Bind(this, &AuctionCreateDialog::ReopenGarage)), ctx->gameContext.Lock(),
                             std::move(lot));
}

void AuctionCreateDialog::ReopenGarage() {
    // The garage opens only while its context is still there; otherwise nothing takes the place of
    // the closed screen.
    if (ctx->gameContext->TryGet<MyGarageContext>())
        UI().Open<GarageDialog>(ctx);
}

void AuctionCreateDialog::BackButtonActions() {
    BackToGarage();
}

void AuctionCreateDialog::BackToGarage() {
    // Closes before the garage opens, the same order that ShowInMarket keeps for the market.
    Close();
    ReopenGarage();
}

void AuctionCreateDialog::ShowHowItWorksPanel() {
    panelHowItWorks->SetActive(true);
}

void AuctionCreateDialog::HideHowItWorksPanel() {
    panelHowItWorks->SetActive(false);
}

} // namespace game
