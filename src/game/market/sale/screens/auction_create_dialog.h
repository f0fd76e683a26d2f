#pragma once

#include "engine/base/ordered_map.h"
#include "game/garage/my_garage_context.h"
#include "game/market/records/lot_rules.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {

class TradeService;

/// Puts the car on show in the garage up on the players' market: a minimum bid, an optional buy-now price, a
/// category and a length, each price shown as a buyer would pay it, with the fee. The server sets the fee, the times
/// and the seller of the lot it opens; this screen only composes what the player asks.
class AuctionCreateDialog final : public BaseDialogWithContext<MyGarageContext> {
public:
    /// The lowest total that a buy-now price may come to.
    static constexpr int leastBuyNowTotal = 51;

    void OnOpen();
    /// Back to the garage.
    void BackButtonActions() override;

    /// Asks first, and shows the new lot in the market.
    void OpenTrade();
    /// To the lot that the car has already.
    void GoToTrade();
    void ShowHowItWorksPanel();
    void HideHowItWorksPanel();
    void OnTradePeriodSelected(int ignored);
    void OnVehicleTypeSelected(int ignored);
    void MinBidPriceForBuyerInputFieldEdit(const std::string& ignored);
    void BuyNowPriceForBuyerInputFieldEdit(const std::string& ignored);

    /// The whole number in the field, held to 0 to `maxPrice` and written back so; 0 for what is no number, which
    /// stays as typed.
    int LimitInputValue(TextField& input) const;
    wire::TradePrice NewPrice(int price) const { return wire::TradePrice::Of(price, feeRatePercent); }
    /// Whether the lot may be opened as it stands.
    bool ShowButtonIfValidaData() const;
    /// The picture that the garage took of the car; none for a VIN that could not name a file of it.
    static std::shared_ptr<Texture> GetVehicleIconSprite(const VIN& vin);
    std::shared_ptr<VehicleData> vehicleData() const { return ctx->CurrentCarData(); }

    Ref<UiImage> vehicleIcon;
    Ref<Node> vehicleIconPlaceholder;
    Ref<UiText> vehicleName;
    Ref<Node> panelHowItWorks;
    Ref<Dropdown> VehicleTypeDropDown;
    Ref<TextField> MinBidPrice;
    Ref<UiText> MinBidPriceForBuyer;
    Ref<TextField> BuyNowPrice;
    Ref<UiText> BuyNowPriceForBuyer;
    Ref<Dropdown> TradePeriodDropDown;
    Ref<UiText> EndTime;
    Ref<Button> OpenTradeButton;
    Ref<Node> inTradeMSG;

    int feeRatePercent = 10;
    int maxPrice = 100'000;
    OrderedMap<std::string, int> auctionDurationInHoursOptions = {{"6 Hours", 6}, {"12 Hours", 12}, {"1 Day", 24},
                                                                  {"2 Days", 48}, {"3 Days", 72},   {"5 Days", 120}};
    TradeLot newTradeLot;
    TradeLot currentVehicleTrade;

private:
    Task<> OpenSellCurrentVehicle();
    Task<> OpenConfirmed();
    void OnValidateInputPrice(int price) { newTradeLot.price = NewPrice(price); }
    void OnValidateInputBuyNowPrice(int price) { newTradeLot.priceBuyNow = NewPrice(price); }
    void SetButtonInteractable(bool flag) const;
    void BackToGarage();
    void ShowInMarket(TradeLot lot);
    void ReopenGarage();
};

} // namespace game
