#pragma once

#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"
#include "wire/prices/shop_cart_general.h"
#include "wire/tuning/tuning_purchase.h"
#include "wire/tuning/tuning_shop_cart.h"

/// Changes to a car that a player has bought: carts priced and signed by the server, and the purchase that quotes one.
namespace server {

/// A tuning purchase that has passed every check: the car, the build that it will have, and what it costs.
struct TuningSale {
    std::string vin;
    Json build;
    std::vector<Charge> charges; ///< only what is not free
};

/// Every rule of a tuning purchase: a signed cart that the server still keeps for the caller, the caller's car off the
/// market, a build within its limits, lines that pay for every difference, and the coins to pay with. It changes
/// nothing; `BuyTuning` asks it before it changes anything.
TuningSale CheckTuningPurchase(Call& call, const wire::TuningPurchase& purchase);

/// Prices each line from the tuning price list, whatever the game put in it, and keeps what it signed for the
/// caller and that car, which must be the caller's and not on the market.
wire::TuningShopCart PriceTuningCart(Call& call, const wire::TuningShopCart& request);
/// Prices each line of any goods from the price list that the line names, and signs the cart for the caller.
wire::ShopCartGeneral PriceGeneralCart(Call& call, const wire::ShopCartGeneral& request);
/// Takes the build of the car, and nothing else of it, once the signed cart pays for every difference from the
/// stored one; the cart is used up. Everything is checked before anything changes.
void BuyTuning(Call& call, const wire::TuningPurchase& purchase);

} // namespace server
