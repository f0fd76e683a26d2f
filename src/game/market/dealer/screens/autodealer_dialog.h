#pragma once

#include "engine/async/semaphore.h"
#include "game/market/dealer/autodealer_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/lists/scroll_panel.h"

namespace game {

class CarShopScrollPanel;
class DiscountPriceWidget;
class VehicleAutodealerFilterWidget;
class VehicleEquipmentSettingsWidget;

/// The dealer's screen: the list of cars with its filters, and the price of the one on display.
class AutodealerDialog final : public BaseDialogWithContext<AutodealerContext> {
public:
    void OnOpen();
    void BackButtonActions() override { ctx->GoToGarage(); }

    // The year choice starts the others afresh; the type is kept for the brand.
    void SetYear(int index);
    void SetType(int index);
    void SetBrand(int index);
    void ClearFilters();
    /// At most one search in `findDelay`: what is typed meanwhile waits for the next change.
    void FindCarByName(const std::string& text);
    Task<> OnSelectCarIndex(int index);
    /// Puts the car that was chosen last on display again.
    Task<> RespawnSelectedVehicle();
    void SelectBuyButton();
    // Each asks first.
    void BuyCarForGold();
    void BuyCarForMoney();
    void ShowVehicleInfoLayout();
    void HideVehicleInfoLayout();
    /// Offers only the years of the cars that are listed, and keeps the one chosen when it is still there.
    void FillVehicleYearDropdown();

    Ref<CarShopScrollPanel> carShopScrollPanel;
    Ref<Node> errorTooltip;
    Ref<VehicleAutodealerFilterWidget> filterWidget;
    Ref<Node> filterBadge;
    Ref<Dropdown> dropdownYear;
    Ref<Dropdown> dropdownVehicleType;
    Ref<Dropdown> dropdownVehicleBrand;
    Ref<TextField> inputVehicle;

    Ref<Node> layoutVehicleInfo;
    Ref<UiImage> imageVehicleCountryFlag;
    Ref<UiText> vehicleName;
    Ref<UiText> vehicleBrandText;
    Ref<UiText> vehicleCountText;
    Ref<Node> Convertible;
    Ref<Node> BedDancer;
    Ref<Node> carBuyPanel;
    Ref<Node> cantBuyThisCarNow;
    Ref<Button> buyButton;
    Ref<UiText> moneyCost;
    Ref<DiscountPriceWidget> goldDiscountPriceWidget;
    Ref<VehicleEquipmentSettingsWidget> equipmentWidget;

    std::vector<FilterYear> yearFilters = FilterYear::Defaults();
    float findDelay = 0.1f; ///< seconds

private:
    /// Slides the picture so that the car stands clear of the equipment panel.
    void LateUpdate() override;
    /// Lists the whole catalogue afresh.
    void OnContextChanged();
    void ApplyFilterToVehicleList(const std::string& type, std::optional<FilterYear> yearFilter,
                                  const std::string& brand);
    Task<> RefreshVehicleItems(ShopCars cars);
    void FillVehicleTypeDropdown();
    void FillVehicleBrandDropdown();
    void UpdateVehicleInfoView();
    void UpdateShowOrHideFilterBadge();
    void ActivatePanelsToBuy(bool active);
    void SetEmptyVehicleInfoView();
    void AskToBuy(CurrencyType currency);

    Semaphore refreshSemaphore;
    std::string currentType = "All";
    std::optional<FilterYear> currentYearFilter;
    double lastFindTime = -1;
    int selectedVehicleindex = 0;
};

} // namespace game
