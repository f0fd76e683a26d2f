/*
 * Prices, buys and saves the player's own garage, and reads the garages of others. A cart goes
 * through PrepareAndCalculate for its price, and then through BuyAndSave together with the changed
 * garage. Visits use the separate view service, which has no way to save.
 */
#include "game/garage/decor/garage_customize_service.h"

#include "engine/base/log.h"
#include "game/api/prices/price_service.h"
#include "game/core/registry/registries.h"

namespace game {

Task<std::optional<ShopCartGeneral>> GarageCustomizeService::PrepareAndCalculate(ShopCartGeneral cart) {
    co_return co_await Services::Get<PriceService>()->CalculateShopCart(cart);
}

// Payment and garage travel in one request. The cart is moved into the transaction, so the caller
// gets its cart back from the outcome.
Task<GarageCustomizeService::Purchase>
GarageCustomizeService::BuyAndSave(ShopCartGeneral cart, std::shared_ptr<GarageCustomizeStorage> changedGarageData) {
    const WalletTransactionWithCart payment =
        WalletTransactionWithShopCartBuilder(std::move(cart), WalletRef::Me(), WalletRef::Game_Shop_GarageCustom())
            .Build();
    const Outcome outcome = co_await BuyWithTransaction(payment, std::move(changedGarageData));
    co_return Purchase{outcome.success, outcome.transaction.cart, outcome.payload};
}

// The record to begin with: an empty garage, not a null one.
UserStorageObject<GarageCustomizeStorage> GarageCustomizeService::InitStorage() const {
    UserStorageObject<GarageCustomizeStorage> object;
    object.type = Key;
    object.read = StoragePermission::Public;
    object.write = StoragePermission::OwnerOnly;
    object.value = std::make_shared<GarageCustomizeStorage>();
    return object;
}

Task<std::shared_ptr<GarageCustomizeStorage>> OthersGarageViewService::TryLoad(UID uid) {
    Log("LOAD: OthersGarageViewService");
    const auto stored =
        co_await service->GetUserStorageObject<UserStorageObject<GarageCustomizeStorage>>(Key, std::move(uid));
    if (!stored || !stored->value) {
        Log("LOAD: OthersGarageViewService failed, other Player doesn't create a Storage for it");
        co_return nullptr;
    }
    // Replaced after a successful read alone; after a failed one it still holds the garage read
    // before. The caller shares the record with it.
    currentValue = *stored;
    co_return currentValue.value;
}

void OthersGarageViewService::Log(std::string_view message) {
    LogInfo("{}", message);
}

} // namespace game
