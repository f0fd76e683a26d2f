/*
 * Lets a player offer gold for another player's car and then reports what the offer took. Opening
 * fills in the wallet, the profile and the car that the later steps read; slider moves go through
 * SetCost, which keeps the amount that sending uses. Sending checks the wallet, uploads the offer,
 * asks for the currency data again, and only then shows success and closes, so that the balance
 * dialog comes after that refresh.
 */
#include "game/market/offers/screens/purchase_car_offer_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/profiles/profiles.h"
#include "game/market/offers/trading_service.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/not_enough_dialog.h"

namespace game {

void PurchaseCarOfferDialog::OnOpen(std::shared_ptr<SocialProfile> otherPlayer, std::shared_ptr<CarData> car) {
    if (!car)
        throw Error("PurchaseCarOfferDialog needs the car that is wanted");
    playerCurrency = Services::Get<CurrencyService>()->data;
    // The wallet pointer has to be set before this call, because UpdateGoldView reads through it,
    // now and on each repeat.
    UpdateGoldView();
    CallRepeatedly(1, 1, Bind(this, &PurchaseCarOfferDialog::UpdateGoldView));
    otherPlayerProfile = std::move(otherPlayer);
    carData = std::move(car);
    LogInfo("{} car data {}", carData->carID, carData->vin);
    carName->SetText(carData->carID);
    // From the least the owner accepts up to all of the player's gold.
    const float least = carData->tuning ? static_cast<float>(carData->tuning->minPrice) : 0;
    // The upper end never falls below the least price. With a minimum of 500 and 200 gold the
    // range is 500 to 500, and the shortage is met on sending.
    offerGoldSlider->SetRange(least, std::max(least, static_cast<float>(playerCurrency->Gold())));
    offerGoldSlider->SetValue(least);
    // Called directly, so that the label and the cost match the starting value without relying on
    // the slider to report a change.
    SetCost(offerGoldSlider->Value());
}

void PurchaseCarOfferDialog::SetCost(float value) {
    currentCostText->SetText(fmt::format("{}", value));
    // The cast cuts off a fraction. The layout's slider deals in whole numbers, so the label and
    // the cost agree.
    cost = static_cast<int>(value);
}

void PurchaseCarOfferDialog::UpdateGoldView() const {
    goldBalance->SetText(std::to_string(playerCurrency->Gold()));
}

Task<> PurchaseCarOfferDialog::SendOffer() {
    // Goes off before the first wait, so that a second press cannot send the offer twice; both
    // failing paths bring it back.
    sendOfferButton->SetActive(false);
    if (!playerCurrency->HasGold(cost)) {
        sendOfferButton->SetActive(true);
        UI().Open<NotEnoughDialog>(NotEnoughDialog::gold);
        co_return;
    }
    co_await Upload();
}

Task<> PurchaseCarOfferDialog::Upload() {
    // The offer holds its own copy of the car. Without a profile it carries a default UID for the
    // owner.
    const BuyVehicleOfferDto offer{
        .offerPrice = cost, .offerCarData = *carData, .otherUID = otherPlayerProfile ? otherPlayerProfile->uid : UID()};
    if (!co_await Services::Get<TradingService>()->SendOffer(offer)) {
        // Refused or lost: the player may try again.
        sendOfferButton->SetActive(true);
        co_return;
    }
    co_await Services::Get<CurrencyService>()->Get();
    // Then what the offer put aside, and what is left.
    ShowSuccessMessage("Purchase offer sent. Now you need to wait for confirmation of the seller",
                       [sent = std::to_string(cost)] { game::UI().Open<MessageWithBalanceDialog>(sent); });
    Close();
}

void MessageWithBalanceDialog::OnOpen(std::string sentGold) {
    message->SetText(fmt::format("You sent <color=#FFF078FF> {} GOLD </color> for a purchase offer. You can return "
                                 "it back in car trading window if change your mind to buy. ",
                                 sentGold));
    goldBalanceText->SetText(std::to_string(Services::Get<CurrencyService>()->data->Gold()));
}

} // namespace game
