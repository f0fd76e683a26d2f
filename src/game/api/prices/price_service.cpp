/*
 * Looks up prices and has carts calculated by the server. A car's selling price is worked out here
 * from two lookups, while the other calls hand on the client's reply, which is empty after a
 * failure.
 */
#include "game/api/prices/price_service.h"

#include "engine/math/math.h"
#include "wire/prices/price_query.h"

namespace game {
Task<std::optional<PriceItemV2>> PriceService::GetPrice(std::string type, std::string itemID) {
    return client->SendAsync<std::optional<PriceItemV2>>("game/price",
                                                         wire::PriceQuery{std::move(type), std::move(itemID)});
}

Task<int> PriceService::GetVehicleSellPrice(std::string carID) {
    const std::optional<PriceItemV2> price = co_await GetVehiclePrice(carID);
    const std::optional<PriceItemV2> percent =
        co_await GetPrice(price_lists::gameOperations, wire::operations::sellBackPercent);
    if (!price || !percent)
        throw Error("There is no price for selling {}", carID);
    // The gold field of the second price holds a percentage: 1999 gold at 30 gives 599.7, rounded
    // to 600. The double keeps the product from overflowing an int.
    co_return RoundToInt(static_cast<double>(price->gold) * percent->gold / 100);
}

Task<std::optional<TuningShopCart>> PriceService::CalculateShopCart(const VIN& vin,
                                                                    std::vector<TuningCartProduct> products) {
    const TuningShopCart cart{.vin = vin, .products = std::move(products)};
    return client->SendAsync<std::optional<TuningShopCart>>("shop/cart/calculate", cart);
}

Task<std::optional<ShopCartGeneral>> PriceService::CalculateShopCart(const ShopCartGeneral& cart) {
    return client->SendAsync<std::optional<ShopCartGeneral>>("shop/cart/calculate/general", cart);
}

} // namespace game
