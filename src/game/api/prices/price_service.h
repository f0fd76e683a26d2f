#pragma once

#include "game/api/prices/price_list.h"
#include "game/api/prices/shop_cart_general.h"
#include "game/api/services.h"
#include "game/core/records/tuning_records.h"

namespace game {

/// Asks the server what things cost. Nothing is cached, and a failure gives nothing, never a made-up price.
class PriceService : public IApiService {
public:
    Task<std::optional<PriceItemV2>> GetPrice(std::string type, std::string itemID);
    Task<std::optional<PriceItemV2>> GetVehiclePrice(std::string itemID) {
        return GetPrice(price_lists::autodealer, std::move(itemID));
    }
    Task<std::optional<PriceItemV2>> GetClubCreationPrice() {
        return GetPrice(price_lists::gameOperations, wire::operations::createClub);
    }
    /// The gold that selling a car back brings. It fails when either of the two prices behind it is missing.
    Task<int> GetVehicleSellPrice(std::string carID);

    // These have the server price and sign a cart.
    Task<std::optional<TuningShopCart>> CalculateShopCart(const VIN& vin, std::vector<TuningCartProduct> products);
    Task<std::optional<ShopCartGeneral>> CalculateShopCart(const ShopCartGeneral& cart);
};

} // namespace game
