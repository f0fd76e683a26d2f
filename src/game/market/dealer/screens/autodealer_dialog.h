#pragma once

#include "game/market/dealer/autodealer_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/lists/scroll_panel.h"

namespace game {

/// The dealer's screen: the list of cars with its filters, and the price of the one on display.
class AutodealerDialog final : public BaseDialogWithContext<AutodealerContext> {
public:
    void OnOpen();
    void BackButtonActions() override { ctx->GoToGarage(); }

    void ApplyFilterToVehicleList();
    void FindCarByName(const std::string& text);
    void ClearFilters();
    void ToggleFilters() { filterPanel->SetActive(!filterPanel->IsActive()); }
    Task<> OnSelectCarIndex(int index);
    void SelectBuyButton();
    void AskToBuy(CurrencyType currency);

    Ref<BaseScrollPanel> carShopScrollPanel;
    Ref<Node> notFound;
    Ref<Node> filterPanel;
    Ref<Node> filterBadge;
    Ref<Dropdown> dropdownYear;
    Ref<Dropdown> dropdownVehicleType;
    Ref<Dropdown> dropdownVehicleBrand;
    Ref<TextField> inputVehicle;

    Ref<Node> layoutVehicleInfo;
    Ref<UiText> vehicleName;
    Ref<UiText> vehicleBrandText;
    Ref<UiText> vehicleCountText;
    Ref<Node> convertible;
    Ref<Node> bedDancer;
    Ref<Node> carBuyPanel;
    Ref<Node> cantBuyThisCarNow;
    Ref<Button> buyButton;
    Ref<UiText> moneyCost;
    Ref<UiText> goldCost;
    Ref<Node> discountBadge;
    Ref<UiText> discountPercentText;

private:
    void RefreshVehicleItems(const ShopCars& cars);
    void UpdateVehicleInfoView();
    Task<> Buy(CurrencyType currency);
};

} // namespace game
