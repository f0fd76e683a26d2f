/*
 * Holds the state of a visit: a fixed copy of the catalogue, the selection that the filters cut
 * from it, and the offer on display. Filtering replaces the selection and resets the index, but
 * leaves the display alone. TrySpawnCar brings the display in line with them through Display,
 * which awaits the price and the car before it sets the offer. Price queries and purchases read
 * that offer, so they have nothing to work on while a car is changing.
 */
#include "game/market/dealer/autodealer_context.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/api/prices/price_service.h"
#include "game/api/status/rich_presence_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/core/states/game_states.h"
#include "game/market/dealer/flag_icons_db.h"
#include "game/ui/formatting/percents.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/place/my_current_garage_vehicle_holder.h"

namespace game {

AutodealerContext::AutodealerContext(GameContext& gameContext)
    : IContext(gameContext), shopVehicles(DB::Get<AutodealerLib>().ShopVehicles()) {
    Services::Get<RichPresenceService>()->SetMyStatusInAutodealer();
}

// Each call starts from the whole catalogue, so filters never build on an earlier result. The
// reference returned is to the member, which the next filter call overwrites.
const ShopCars& AutodealerContext::GetFilteredShopCars(std::optional<FilterYear> filter, const std::string& type,
                                                       const std::string& brand) {
    using namespace ShopCarExtensions;
    // A running TrySpawnCar reads this index again after each wait, and 0 is in range for any
    // selection that is not empty.
    CurrentCarIndex = 0;
    filteredShopCars = FilterByBrand(FilterByType(FilterByYear(shopVehicles, filter), type), brand);
    LogInfo("FILTERED CARS 2: {}", filteredShopCars.size());
    return filteredShopCars;
}

const ShopCars& AutodealerContext::GetFilteredShopCarsByName(const std::string& name) {
    CurrentCarIndex = 0;
    return filteredShopCars = ShopCarExtensions::FilterByName(shopVehicles, name);
}

AutodealerContext::~AutodealerContext() {
    LogInfo("On Autodealer Context destroyed");
}

Task<bool> AutodealerContext::TrySpawnCar(int index) {
    LogInfo("FILTERED CARS: {}", filteredShopCars.size());
    const int count = static_cast<int>(filteredShopCars.size());
    if (count == 0)
        co_return false;
    // With 5 cars, -1 gives 4 and 5 gives 0; 7 gives 0 as well, since no remainder is taken.
    CurrentCarIndex = index < 0 ? count - 1 : index >= count ? 0 : index;
    // The index is stored before this test, so a call that is turned away here has still left its
    // choice for the running loop.
    if (std::exchange(isSpawnActive, true))
        co_return false;

    try {
        // Display suspends, and the choice may change meanwhile, so the car shown is compared with
        // the chosen one again after each round. If B is chosen while A is loading, A is completed
        // first and B replaces it.
        while (!filteredShopCars.empty() && (!offer || offer->entry.carID != filteredShopCars[CurrentCarIndex].carID))
            co_await Display(filteredShopCars[CurrentCarIndex]);
    } catch (const Error& error) {
        LogError("The car could not be put on display: {}", error.what());
    }
    isSpawnActive = false;
    co_return true;
}

// The entry is taken by value, because the selection it comes from can be replaced while this
// coroutine waits.
Task<> AutodealerContext::Display(ShopCarData entry) {
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    offer.reset();
    const auto price = co_await Services::Get<PriceService>()->GetVehiclePrice(entry.carID);
    const SpawnedVehicle vehicle = co_await factory->CreateVehicleForAutodealer(entry.carID, {});
    // The old one is switched off at once, or the two would throw each other apart.
    if (currentSpawnedVehicle)
        currentSpawnedVehicle->HideInGarage();
    factory->Destroy(std::exchange(currentSpawnedVehicle, vehicle.car));
    // The offer is complete before the signal goes out, so a listener that asks the context finds
    // the new car.
    offer = {entry, vehicle, price};
    Signals::Vehicle.OnVehicleSpawned.Raise(*vehicle.car);
}

std::optional<std::pair<ShopCarData, std::optional<PriceItemV2>>> AutodealerContext::GetCurrentCarShopData() const {
    // TrySpawnCar returns early on an empty selection and leaves the last car and its offer in
    // place; the second test keeps that car from being reported.
    if (!offer || filteredShopCars.empty())
        return std::nullopt;
    return std::pair(offer->entry, offer->price);
}

int AutodealerContext::GetGoldCostWithDiscount(const PriceItemV2& price) {
    return price.GoldToPay();
}

int AutodealerContext::GetMoneyCostWithDiscount(const PriceItemV2& price) {
    return price.MoneyToPay();
}

int AutodealerContext::GetVehicleMoneyCost() const {
    return offer && offer->price ? GetMoneyCostWithDiscount(*offer->price) : 0;
}

Task<> AutodealerContext::BuyVehicleWithGold(Action onSuccess, Action onNotEnoughGold, Action onUnknownError) {
    return BuyVehicle(CurrencyType::GOLD_CURRENCY_ITEM_ID, std::move(onSuccess), std::move(onNotEnoughGold),
                      std::move(onUnknownError));
}

Task<> AutodealerContext::BuyVehicleWithMoney(Action onSuccess, Action onNotEnoughMoney, Action onUnknownError) {
    return BuyVehicle(CurrencyType::MONEY_CURRENCY_ITEM_ID, std::move(onSuccess), std::move(onNotEnoughMoney),
                      std::move(onUnknownError));
}

Task<> AutodealerContext::BuyVehicle(CurrencyType currency, Action onSuccess, Action onNotEnough,
                                     Action onUnknownError) {
    if (isBuying || !offer || !offer->price)
        co_return;
    const bool withGold = currency == CurrencyType::GOLD_CURRENCY_ITEM_ID;
    const int cost = withGold ? GetGoldCostWithDiscount(*offer->price) : GetMoneyCostWithDiscount(*offer->price);
    const auto wallet = Services::Get<CurrencyService>();
    // This ends the purchase before isBuying is set, so the player can try again.
    if (!(withGold ? wallet->CanBuyWithGold(cost) : wallet->CanBuyWithMoney(cost)))
        co_return onNotEnough();

    // Copied before the wait, during which another car may come on display. The new GUID gives two
    // cars of the same model different vins.
    VehicleData record = *offer->vehicle.data;
    record.vin = fmt::format("{0}_{1}", record.carID, NewGuid());
    const WalletTransaction payment = WalletTransactionBuilder()
                                          .FromMe()
                                          .To(WalletRef::Game_Shop_Autodealer())
                                          .Pay({{withGold ? Wallet::GOLD : wire::dealerMoneyKey, cost}})
                                          .AsPayment()
                                          .Build();
    isBuying = true;
    // A car that is bought stays bought: the screen leaves, and nothing may charge for it twice meanwhile.
    isBuying = co_await Services::Get<VehicleService>()->BuyVehicle(payment, record);
    // A refusal has just put isBuying back to false, which opens the way for another attempt.
    if (!isBuying)
        co_return onUnknownError();
    // The message stands over the wallet, which must not still show the money that has gone.
    co_await wallet->Get();
    onSuccess();
    if (withGold)
        MyCurrentGarageVehicleHolder::SelectVehicle(record.vin);
}

bool AutodealerContext::IsCurrentVehicleBedDancer() const {
    return offer && offer->vehicle.car && offer->vehicle.car->DemonstrateBed();
}

std::shared_ptr<Texture> AutodealerContext::GetVehicleFlagByCountry(VehicleCountryEnum country) {
    return DB::Get<FlagIconsDB>().GetIconByKey(country);
}

void AutodealerContext::GoToGarage() {
    gameContext->EnterGarageState();
}

} // namespace game
