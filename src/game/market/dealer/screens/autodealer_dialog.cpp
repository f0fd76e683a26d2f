#include "game/market/dealer/screens/autodealer_dialog.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "game/market/dealer/screens/discount_price_widget.h"
#include "game/tuning/screens/vehicle_equipment_settings_widget.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/formatting/percents.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void AutodealerDialog::OnOpen() {
    ApplyFilterToVehicleList("", std::nullopt, "");
    FillVehicleTypeDropdown();
    FillVehicleBrandDropdown();
    carShopScrollPanel->spawnedItems.front()->GetNode().GetComponent<Button>()->Select();
}

void AutodealerDialog::SetYear(int index) {
    const auto found = std::ranges::find(yearFilters, static_cast<CarYearEnum>(index), &FilterYear::years);
    currentYearFilter = found == yearFilters.end() ? std::nullopt : std::optional(*found);
    ApplyFilterToVehicleList("All", currentYearFilter, "");
    FillVehicleTypeDropdown();
}

void AutodealerDialog::SetType(int index) {
    currentType = dropdownVehicleType->Options().at(index);
    ApplyFilterToVehicleList(currentType, currentYearFilter, "");
}

void AutodealerDialog::SetBrand(int index) {
    ApplyFilterToVehicleList(currentType, currentYearFilter, dropdownVehicleBrand->Options().at(index));
}

void AutodealerDialog::ClearFilters() {
    SetYear(0);
    dropdownYear->SetValueSilently(0);
    SetType(0);
    FillVehicleBrandDropdown();
    SetBrand(0);
    inputVehicle->SetText("");
}

void AutodealerDialog::FindCarByName(const std::string& text) {
    if (Time::Now() <= lastFindTime)
        return;
    lastFindTime = Time::Now() + findDelay;
    if (text.empty())
        ApplyFilterToVehicleList("", std::nullopt, "");
    else
        RefreshVehicleItems(ctx->GetFilteredShopCarsByName(text));
}

void AutodealerDialog::ApplyFilterToVehicleList(const std::string& type, std::optional<FilterYear> yearFilter,
                                                const std::string& brand) {
    RefreshVehicleItems(ctx->GetFilteredShopCars(yearFilter, type, brand));
}

void AutodealerDialog::FillVehicleTypeDropdown() {
    dropdownVehicleType->SetValueSilently(0);
    dropdownVehicleType->SetOptions(ctx->GetFilteredTypeNames());
}

void AutodealerDialog::FillVehicleBrandDropdown() {
    dropdownVehicleBrand->SetValueSilently(0);
    dropdownVehicleBrand->SetOptions(ctx->GetFilteredBrandNames());
}

Task<> AutodealerDialog::RefreshVehicleItems(ShopCars cars) {
    co_await refreshSemaphore.Acquire();
    const auto release = std::shared_ptr<void>(nullptr, [this](void*) { refreshSemaphore.Release(); });
    std::vector<std::shared_ptr<BaseScrollItemData>> items;
    for (const ShopCarData& car : cars)
        items.push_back(std::make_shared<BaseScrollItemData>(car.name));
    carShopScrollPanel->SetDataAndRefresh(std::move(items));
    co_await ctx->TrySpawnCar(0);
    // A display that was busy gives false too; only an empty choice is news for the player.
    errorTooltip->SetActive(ctx->filteredShopCars.empty());
    filterBadge->SetActive(ctx->IsFilterApplied());
    UpdateVehicleInfoView();
}

Task<> AutodealerDialog::OnSelectCarIndex(int index) {
    co_await ctx->TrySpawnCar(index);
    UpdateVehicleInfoView();
}

void AutodealerDialog::UpdateVehicleInfoView() {
    layoutVehicleInfo->SetActive(ctx->offer && !ctx->filteredShopCars.empty());
    if (!ctx->offer)
        return;
    const auto& [entry, vehicle, price] = *ctx->offer;
    vehicleName->SetText(Formatters::VehicleNameWithYear(entry.name, entry.year));
    vehicleBrandText->SetText(Formatters::VehicleBrand(entry.brand));
    const auto flag = entry.country == VehicleCountryEnum::NONE ? nullptr : ctx->GetVehicleFlagByCountry(entry.country);
    imageVehicleCountryFlag->GetNode().SetActive(flag != nullptr);
    if (flag)
        imageVehicleCountryFlag->sprite = Sprite::Of(flag);
    vehicleCountText->SetText(fmt::format("{0}/{1}", ctx->currentCarIndex + 1, ctx->filteredShopCars.size()));
    convertible->SetActive(entry.IsConvertible());
    bedDancer->SetActive(vehicle.car->DemonstrateBed());
    equipmentWidget->Init(vehicle.car, vehicle.data->tuning);

    carBuyPanel->SetActive(price.has_value());
    cantBuyThisCarNow->SetActive(!price);
    if (!price)
        return LogInfo("ctx.GetVehiclePrice is null");
    moneyCost->SetText(Formatters::FormatMoney(price->money));
    goldDiscountPriceWidget->UpdatePrice(price->gold, price->goldDiscount);
}

void AutodealerDialog::SelectBuyButton() {
    if (buyButton->IsActiveAndEnabled())
        buyButton->Select();
}

void AutodealerDialog::AskToBuy(CurrencyType currency) {
    UI().Open<AreYouSureDialog>("Are you sure want to buy this car?", Bind(this, [this, currency] { Buy(currency); }));
}

Task<> AutodealerDialog::Buy(CurrencyType currency) {
    using enum AutodealerContext::Purchase;
    const bool withGold = currency == CurrencyType::GOLD_CURRENCY_ITEM_ID;
    const AutodealerContext::Purchase outcome = co_await ctx->BuyVehicle(currency);
    if (outcome == Completed)
        UI().Open<MessageDialog>(WhenClosed(Bind(this, &AutodealerDialog::BackButtonActions)), "Purchase Completed");
    else if (outcome == NotEnough)
        UI().Open<NotEnoughDialog>(withGold ? NotEnoughDialog::gold : NotEnoughDialog::money);
    else if (outcome == Failed)
        UI().Open<MessageDialog>("Somethings went wrong... Can't buy Vehicle");
}

} // namespace game
