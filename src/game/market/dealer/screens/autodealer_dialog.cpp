/*
 * Runs the dealer's screen on top of the context. A filter or search replaces the context's
 * selection, and RefreshVehicleItems then fills the list, puts the first car on display and
 * redraws the details. Picking a car from the list goes through OnSelectCarIndex, which leaves the
 * list as it is. Index, selection and offer live in the context and are read again after each
 * wait, since they may have changed. A purchase starts with a question and ends in one of three
 * actions handed to the context.
 */
#include "game/market/dealer/screens/autodealer_dialog.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "game/market/dealer/screens/car_shop_scroll_panel.h"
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
    // The first car appears only after its price and model have been awaited, so the details start
    // out empty and hidden.
    SetEmptyVehicleInfoView();
    HideVehicleInfoLayout();
    OnContextChanged();
    carShopScrollPanel->spawnedItems.front()->GetNode().GetComponent<Button>()->Select();
}

void AutodealerDialog::LateUpdate() {
    constexpr float easing = 8; // a second
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Rect picture = camera->PixelRect();
    const Rect panel = UiRect::Of(equipmentWidget->GetNode()).ScreenRect();
    const float covered = equipmentWidget->IsShowed() ? std::max(panel.max.x - picture.min.x, 0.0f) : 0;
    // With a picture 1600 wide and 400 of it covered, the free part is centred on 1000, which is
    // 200 right of the middle: 200 / 1600 = 0.125.
    const float wanted = covered / picture.Width() / 2; // the middle of what is left
    // The exponential makes the slide independent of the frame rate: two short frames cover as
    // much as one of their combined length. At 8 a second, about 63% of the way is done after 1/8
    // s.
    const float eased = 1 - std::exp(-easing * Time::UnscaledDelta());
    camera->lens.shift.x += (wanted - camera->lens.shift.x) * eased;
}

void AutodealerDialog::OnContextChanged() {
    // This comes first because the dropdowns collect their names from the selection. The context
    // replaces it while the arguments are evaluated, so it is new by the next line even if the
    // list and the car follow later.
    ApplyFilterToVehicleList("", std::nullopt, "");
    FillVehicleTypeDropdown();
    FillVehicleBrandDropdown();
}

void AutodealerDialog::SetYear(int index) {
    // The number is matched with the enum value of a filter, not with its position in yearFilters;
    // one that no filter bears lifts the year limit.
    const auto found = std::ranges::find(yearFilters, static_cast<CarYearEnum>(index), &FilterYear::years);
    currentYearFilter = found == yearFilters.end() ? std::nullopt : std::optional(*found);
    ApplyFilterToVehicleList("All", currentYearFilter, "");
    FillVehicleTypeDropdown();
}

void AutodealerDialog::SetType(int index) {
    // Kept as text, because the options are refilled when the year changes and a position would
    // then mean another type.
    currentType = dropdownVehicleType->Options().at(index);
    ApplyFilterToVehicleList(currentType, currentYearFilter, "");
}

void AutodealerDialog::SetBrand(int index) {
    ApplyFilterToVehicleList(currentType, currentYearFilter, dropdownVehicleBrand->Options().at(index));
}

void AutodealerDialog::ClearFilters() {
    // The order matters: SetYear refills the type dropdown, so SetType(0) reads "All" from it, and
    // the brands are then collected from that wider selection before SetBrand(0) reads their
    // "All".
    SetYear(0);
    dropdownYear->SetValueSilently(0);
    SetType(0);
    FillVehicleBrandDropdown();
    SetBrand(0);
    inputVehicle->SetText("");
}

void AutodealerDialog::FindCarByName(const std::string& text) {
    // lastFindTime holds the moment until which searches are ignored. One at 10.0 s sets it to
    // 10.1, so a change at 10.05 is passed over; the initial -1 lets the first through.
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
    // Entry 0 is "All" in each list that the context collects, so this choice also fits the
    // options set next.
    dropdownVehicleType->SetValueSilently(0);
    dropdownVehicleType->SetOptions(ctx->GetFilteredTypeNames());
}

void AutodealerDialog::FillVehicleBrandDropdown() {
    dropdownVehicleBrand->SetValueSilently(0);
    dropdownVehicleBrand->SetOptions(ctx->GetFilteredBrandNames());
}

void AutodealerDialog::FillVehicleYearDropdown() {
    const auto& options = dropdownYear->Options();
    const std::string chosen = options.empty() ? "0" : options.at(dropdownYear->Value());
    std::vector<std::string> years = ctx->GetFilteredCarYears();
    // The choice is found again by its text, since positions shift when years drop out: "3" at
    // index 2 of 0, 1, 3 moves to index 1 of 0, 3.
    const auto found = std::ranges::find(years, chosen);
    const int index = found == years.end() ? 0 : static_cast<int>(found - years.begin());
    dropdownYear->SetOptions(std::move(years));
    dropdownYear->SetValueSilently(index);
}

// The cars are taken by value, because a later filter can replace the context's selection while
// this call waits for the semaphore.
Task<> AutodealerDialog::RefreshVehicleItems(ShopCars cars) {
    co_await refreshSemaphore.Acquire();
    // A shared_ptr runs its deleter even for a null pointer, so the semaphore is released however
    // the coroutine ends, by an exception too.
    const auto release = std::shared_ptr<void>(nullptr, [this](void*) { refreshSemaphore.Release(); });
    carShopScrollPanel->AdaptDataToScrollAndSet(cars);
    co_await ctx->TrySpawnCar(0);
    // A display that was busy gives false too; only an empty choice is news for the player.
    errorTooltip->SetActive(ctx->filteredShopCars.empty());
    UpdateShowOrHideFilterBadge();
    UpdateVehicleInfoView();
}

Task<> AutodealerDialog::OnSelectCarIndex(int index) {
    // Stored before the early return, so that RespawnSelectedVehicle knows the latest choice in
    // either case.
    selectedVehicleindex = index;
    // Coming back to the car on show, as the keys do on their way to the equipment, keeps what was fitted to it.
    const ShopCars& cars = ctx->filteredShopCars;
    // Equal indexes do not prove the same car: a filter sets the index to 0 while the old car may
    // still be on display, hence the comparison of ids. The size test must precede cars[index], as
    // the selection may have shrunk.
    if (ctx->offer && index == ctx->CurrentCarIndex && index < std::ssize(cars) &&
        ctx->offer->entry.carID == cars[index].carID)
        co_return;
    co_await ctx->TrySpawnCar(index);
    UpdateVehicleInfoView();
}

Task<> AutodealerDialog::RespawnSelectedVehicle() {
    co_await OnSelectCarIndex(selectedVehicleindex);
}

void AutodealerDialog::UpdateShowOrHideFilterBadge() {
    // The test compares counts, so a filter that lets the whole catalogue through shows no badge.
    filterBadge->SetActive(ctx->IsFilterApplied());
}

void AutodealerDialog::UpdateVehicleInfoView() {
    carBuyPanel->SetActive(false);
    HideVehicleInfoLayout();
    const auto shown = ctx->GetCurrentCarShopData();
    if (!shown) {
        BedDancer->SetActive(false);
        Convertible->SetActive(false);
        return;
    }
    const auto& [entry, price] = *shown;
    if (price) {
        moneyCost->SetText(Formatters::FormatMoney(price->money));
        goldDiscountPriceWidget->UpdatePrice(price->gold, price->goldDiscount);
        vehicleName->SetText(Formatters::VehicleNameWithYear(entry.name, entry.year));
        vehicleBrandText->SetText(Formatters::VehicleBrand(entry.brand));
        // NONE is sorted out here because the lookup would log an error for it.
        const auto flag =
            entry.Country() == VehicleCountryEnum::NONE ? nullptr : ctx->GetVehicleFlagByCountry(entry.Country());
        imageVehicleCountryFlag->GetNode().SetActive(flag != nullptr);
        if (flag)
            imageVehicleCountryFlag->sprite = Sprite::Of(flag);
        // The index counts from 0 and the player from 1, so index 0 of 12 cars reads "1/12".
        vehicleCountText->SetText(fmt::format("{0}/{1}", ctx->CurrentCarIndex + 1, ctx->filteredShopCars.size()));
        ActivatePanelsToBuy(true);
    } else {
        LogInfo("ctx.GetVehiclePrice is null");
        ActivatePanelsToBuy(false);
        SetEmptyVehicleInfoView();
    }
    BedDancer->SetActive(ctx->IsCurrentVehicleBedDancer());
    Convertible->SetActive(entry.IsConvertible());
    // The offer is certain to be set: shown came from it, and nothing since then has suspended.
    const SpawnedVehicle& vehicle = ctx->offer->vehicle;
    equipmentWidget->Init(vehicle.car, vehicle.data->tuning);
    ShowVehicleInfoLayout();
}

void AutodealerDialog::ActivatePanelsToBuy(bool active) {
    carBuyPanel->SetActive(active);
    cantBuyThisCarNow->SetActive(!active);
}

void AutodealerDialog::SetEmptyVehicleInfoView() {
    imageVehicleCountryFlag->GetNode().SetActive(false);
    vehicleName->SetText("");
    vehicleBrandText->SetText("");
}

void AutodealerDialog::ShowVehicleInfoLayout() {
    layoutVehicleInfo->SetActive(true);
}

void AutodealerDialog::HideVehicleInfoLayout() {
    layoutVehicleInfo->SetActive(false);
}

void AutodealerDialog::SelectBuyButton() {
    if (buyButton->IsActiveAndEnabled())
        buyButton->Select();
}

void AutodealerDialog::BuyCarForGold() {
    AskToBuy(CurrencyType::GOLD_CURRENCY_ITEM_ID);
}

void AutodealerDialog::BuyCarForMoney() {
    AskToBuy(CurrencyType::MONEY_CURRENCY_ITEM_ID);
}

void AutodealerDialog::AskToBuy(CurrencyType currency) {
    const Action bought = Bind(this, [this] {
        UI().Open<MessageDialog>(WhenClosed(Bind(this, &AutodealerDialog::BackButtonActions)), "Purchase Completed");
    });
    // Unlike the action above, this one and the next capture nothing of the dialog, so they do not
    // depend on it still being open.
    const Action notEnough = [currency] {
        const bool withGold = currency == CurrencyType::GOLD_CURRENCY_ITEM_ID;
        UI().Open<NotEnoughDialog>(withGold ? NotEnoughDialog::gold : NotEnoughDialog::money);
    };
    const Action failed = [] { UI().Open<MessageDialog>("Somethings went wrong... Can't buy Vehicle"); };
    UI().Open<AreYouSureDialog>("Are you sure want to buy this car?",
                                Bind(this, [this, currency, bought, notEnough, failed] {
                                    // The context reads its offer only when the player has agreed,
                                    // so the car and price are those on display at that moment.
                                    if (currency == CurrencyType::GOLD_CURRENCY_ITEM_ID)
                                        ctx->BuyVehicleWithGold(bought, notEnough, failed);
                                    else
                                        ctx->BuyVehicleWithMoney(bought, notEnough, failed);
                                }));
}

} // namespace game
