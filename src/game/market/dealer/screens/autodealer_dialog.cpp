#include "game/market/dealer/screens/autodealer_dialog.h"

#include "game/ui/formatting/formatters.h"
#include "game/ui/formatting/percents.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/pop_ups/message_dialogs.h"
#include "game/ui/pop_ups/not_enough_dialog.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

void AutodealerDialog::OnOpen() {
    dropdownVehicleType->SetOptions(ShopCarExtensions::CollectTypeNames(ctx->shopVehicles));
    dropdownVehicleBrand->SetOptions(ShopCarExtensions::CollectBrandNames(ctx->shopVehicles));
    ApplyFilterToVehicleList();
    carShopScrollPanel->spawnedItems.front()->GetNode().GetComponent<Button>()->Select();
}

void AutodealerDialog::ApplyFilterToVehicleList() {
    const auto chosen = [](const Dropdown& list) { return list.Options().at(list.Value()); };
    RefreshVehicleItems(ctx->GetFilteredShopCars(FilterYear::Defaults().at(dropdownYear->Value()),
                                                 chosen(*dropdownVehicleType), chosen(*dropdownVehicleBrand)));
}

void AutodealerDialog::FindCarByName(const std::string& text) {
    RefreshVehicleItems(ctx->GetFilteredShopCarsByName(text));
}

void AutodealerDialog::ClearFilters() {
    for (const Ref<Dropdown>& list : {dropdownYear, dropdownVehicleType, dropdownVehicleBrand})
        list->SetValueSilently(0);
    inputVehicle->SetTextSilently("");
    ApplyFilterToVehicleList();
}

void AutodealerDialog::RefreshVehicleItems(const ShopCars& cars) {
    std::vector<std::shared_ptr<BaseScrollItemData>> items;
    for (const ShopCarData& car : cars)
        items.push_back(std::make_shared<BaseScrollItemData>(car.name));
    carShopScrollPanel->SetDataAndRefresh(std::move(items));
    notFound->SetActive(cars.empty());
    filterBadge->SetActive(ctx->IsFilterApplied());
    if (cars.empty())
        layoutVehicleInfo->SetActive(false);
    else
        OnSelectCarIndex(0);
}

Task<> AutodealerDialog::OnSelectCarIndex(int index) {
    if (co_await ctx->TrySpawnCar(index))
        UpdateVehicleInfoView();
}

void AutodealerDialog::UpdateVehicleInfoView() {
    layoutVehicleInfo->SetActive(ctx->offer && !ctx->filteredShopCars.empty());
    if (!ctx->offer)
        return;
    const auto& [entry, vehicle, price] = *ctx->offer;
    vehicleName->SetText(Formatters::VehicleNameWithYear(entry.name, entry.year));
    vehicleBrandText->SetText(Formatters::VehicleBrand(entry.brand));
    vehicleCountText->SetText(fmt::format("{0}/{1}", ctx->currentCarIndex + 1, ctx->filteredShopCars.size()));
    convertible->SetActive(entry.IsConvertible());
    bedDancer->SetActive(vehicle.car->DemonstrateBed());

    carBuyPanel->SetActive(price.has_value());
    cantBuyThisCarNow->SetActive(!price);
    if (!price)
        return;
    moneyCost->SetText(Formatters::FormatMoney(price->money));
    goldCost->SetText(Formatters::FormatGold(ShopCalculator::DiscountCost(price->goldDiscount, price->gold)));
    discountBadge->SetActive(price->goldDiscount > 0);
    discountPercentText->SetText(fmt::format("{0}% off in gold", price->goldDiscount));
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
