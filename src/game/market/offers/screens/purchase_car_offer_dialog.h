#pragma once

#include "game/core/records/vehicles/vehicle_data.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class Currency;
struct SocialProfile;

/// Offers gold for another player's car, from the least its owner accepts up to all the gold the player has. The gold
/// leaves the wallet at once and waits on the server until the owner answers or the offer is taken back.
class PurchaseCarOfferDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::shared_ptr<SocialProfile> otherPlayer, std::shared_ptr<CarData> car);

    void SetCost(float value);
    Task<> SendOffer();
    void UpdateGoldView() const;

    Ref<Slider> offerGoldSlider;
    int cost = 0;
    Ref<UiText> currentCostText;
    std::shared_ptr<SocialProfile> otherPlayerProfile;
    std::shared_ptr<CarData> carData;
    Ref<Node> sendOfferButton;
    Ref<UiText> goldBalance;
    Ref<UiText> carName;
    std::shared_ptr<Currency> playerCurrency;

private:
    Task<> Upload();
};

/// Says how much gold an offer put aside, and how much is left.
class MessageWithBalanceDialog final : public BasePopUpDialog {
public:
    void OnOpen(std::string sentGold);
    void Ok() { Close(); }

    Ref<UiText> message;
    Ref<UiText> goldBalanceText;
};

} // namespace game
