#pragma once

#include "server/vehicles/garage.h"
#include "wire/tuning/tuning_purchase.h"
#include "wire/tuning/tuning_shop_cart.h"

/// Changes to a car that a player has bought: carts priced and signed by the server, and the purchase that quotes one.
namespace server {

/// A general cart: things priced from the list that each line names.
struct GeneralCartLine {
    std::string id;
    std::string type; ///< the price list
    std::map<std::string, int> price;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("type", type);
        fields("price", price);
    }
};

struct GeneralCart {
    std::string id;
    std::vector<GeneralCartLine> products;
    std::string sign;
    std::map<std::string, int> totalPrice;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("products", products);
        fields("sign", sign);
        fields("price", totalPrice);
    }
};

/// Prices each line from the tuning price list, whatever the game put in it, and keeps what it signed for the
/// caller and that car, which must be the caller's and not on the market.
wire::TuningShopCart PriceTuningCart(Call& call, const wire::TuningShopCart& request);
GeneralCart PriceGeneralCart(Call& call, const GeneralCart& request);
/// Takes the build of the car, and nothing else of it, once the signed cart pays for every difference from the
/// stored one; the cart is used up. Everything is checked before anything changes.
void BuyTuning(Call& call, const wire::TuningPurchase& purchase);

} // namespace server
