#include "game/market/dealer/autodealer_context.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/api/prices/price_service.h"
#include "game/api/status/rich_presence_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/core/signals.h"
#include "game/core/states/game_state_garage.h"
#include "game/garage/my_current_garage_vehicle_holder.h"
#include "game/market/dealer/flag_icons_db.h"
#include "game/ui/formatting/percents.h"

namespace game {

AutodealerContext::AutodealerContext(GameContext& gameContext)
    : IContext(gameContext), shopVehicles(DB::Get<AutodealerLib>().shopVehicles) {
    Services::Get<RichPresenceService>()->SetMyStatusInAutodealer();
}

const ShopCars& AutodealerContext::GetFilteredShopCars(std::optional<FilterYear> filter, const std::string& type,
                                                       const std::string& brand) {
    using namespace ShopCarExtensions;
    currentCarIndex = 0;
    filteredShopCars = FilterByBrand(FilterByType(FilterByYear(shopVehicles, filter), type), brand);
    LogInfo("FILTERED CARS 2: {}", filteredShopCars.size());
    return filteredShopCars;
}

const ShopCars& AutodealerContext::GetFilteredShopCarsByName(const std::string& name) {
    currentCarIndex = 0;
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
    currentCarIndex = index < 0 ? count - 1 : index >= count ? 0 : index;
    if (std::exchange(isSpawnActive, true))
        co_return false;

    try {
        while (!filteredShopCars.empty() && (!offer || offer->entry.carID != filteredShopCars[currentCarIndex].carID))
            co_await Display(filteredShopCars[currentCarIndex]);
    } catch (const Error& error) {
        LogError("The car could not be put on display: {}", error.what());
    }
    isSpawnActive = false;
    co_return true;
}

Task<> AutodealerContext::Display(ShopCarData entry) {
    const auto factory = ManagerLocator::Get<IVehicleFactory>();
    offer.reset();
    const auto price = co_await Services::Get<PriceService>()->GetVehiclePrice(entry.carID);
    const SpawnedVehicle vehicle = co_await factory->CreateVehicleForAutodealer(entry.carID, {});
    // The old one is switched off at once, or the two would throw each other apart.
    if (currentSpawnedVehicle)
        currentSpawnedVehicle->HideInGarage();
    factory->Destroy(std::exchange(currentSpawnedVehicle, vehicle.car));
    offer = {entry, vehicle, price};
    Signals::Vehicle.OnVehicleSpawned.Raise(*vehicle.car);
}

Task<AutodealerContext::Purchase> AutodealerContext::BuyVehicle(CurrencyType currency) {
    if (isBuying || !offer || !offer->price)
        co_return Purchase::Ignored;
    const bool withGold = currency == CurrencyType::GOLD_CURRENCY_ITEM_ID;
    const PriceItemV2 price = *offer->price;
    const int cost = withGold ? ShopCalculator::DiscountCost(price.goldDiscount, price.gold)
                              : ShopCalculator::DiscountCost(price.moneyDiscount, price.money);
    const auto wallet = Services::Get<CurrencyService>();
    if (!(withGold ? wallet->CanBuyWithGold(cost) : wallet->CanBuyWithMoney(cost)))
        co_return Purchase::NotEnough;

    VehicleData record = *offer->vehicle.data;
    record.vin = fmt::format("{0}_{1}", record.carID, NewGuid());
    const WalletTransaction payment = WalletTransactionBuilder()
                                          .FromMe()
                                          .To(WalletRef::Game_Shop_Autodealer())
                                          .Pay({{withGold ? "Gold" : "MONEY", cost}})
                                          .AsPayment()
                                          .Build();
    isBuying = true;
    isBuying = co_await Services::Get<VehicleService>()->BuyVehicle(payment, record);
    if (isBuying && withGold)
        MyCurrentGarageVehicleHolder::SelectVehicle(record.vin);
    co_return isBuying ? Purchase::Completed : Purchase::Failed;
}

std::shared_ptr<Texture> AutodealerContext::GetVehicleFlagByCountry(VehicleCountryEnum country) {
    return DB::Get<FlagIconsDB>().GetIconByKey(country);
}

void AutodealerContext::GoToGarage() {
    gameContext->ChangeState<GameStateGarage>();
}

} // namespace game
