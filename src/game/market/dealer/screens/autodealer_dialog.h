#pragma once

#include "engine/async/semaphore.h"
#include "game/market/dealer/autodealer_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/lists/scroll_panel.h"

namespace game {

class DiscountPriceWidget;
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
    void ToggleFilters() { filterPanel->SetActive(!filterPanel->IsActive()); }
    Task<> OnSelectCarIndex(int index);
    void SelectBuyButton();
    void AskToBuy(CurrencyType currency);

    Ref<BaseScrollPanel> carShopScrollPanel;
    Ref<Node> errorTooltip;
    Ref<Node> filterPanel;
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
    Ref<Node> convertible;
    Ref<Node> bedDancer;
    Ref<Node> carBuyPanel;
    Ref<Node> cantBuyThisCarNow;
    Ref<Button> buyButton;
    Ref<UiText> moneyCost;
    Ref<DiscountPriceWidget> goldDiscountPriceWidget;
    Ref<VehicleEquipmentSettingsWidget> equipmentWidget;

    std::vector<FilterYear> yearFilters = FilterYear::Defaults();
    float findDelay = 0.1f; ///< seconds

private:
    void ApplyFilterToVehicleList(const std::string& type, std::optional<FilterYear> yearFilter,
                                  const std::string& brand);
    Task<> RefreshVehicleItems(ShopCars cars);
    void FillVehicleTypeDropdown();
    void FillVehicleBrandDropdown();
    void UpdateVehicleInfoView();
    Task<> Buy(CurrencyType currency);

    Semaphore refreshSemaphore;
    std::string currentType = "All";
    std::optional<FilterYear> currentYearFilter;
    double lastFindTime = -1;
};

} // namespace game
