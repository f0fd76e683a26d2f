#pragma once

#include "server/catalogue/catalogue.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"
#include "wire/wallet/wallet_transaction.h"

/// Buying new cars, and selling them back.
namespace server {

/// What the player agreed to pay, with the car. The amount is only ever compared with the price list.
using VehiclePurchase = wire::WalletTransactionWithPayload<Vehicle>;

/// A purchase that has passed every check: what the dealer hands over and what it takes.
struct VehicleSale {
    const DealerCar* car = nullptr;
    Price price;
    Charge charge;
};

/// Every rule of a purchase at the dealer, read from the request, the price list and the caller's wallet. It
/// changes nothing, so a preview can ask it; `BuyVehicle` asks it before it changes anything.
VehicleSale CheckVehiclePurchase(Call& call, const VehiclePurchase& purchase);
/// Buying a car that the caller owns already is taken for a retry, which succeeds without paying again.
void BuyVehicle(Call& call, const VehiclePurchase& purchase);
/// Pays in gold, and the VIN is never used again. A player keeps at least one car to drive.
void SellVehicle(Call& call, const std::string& vin);

} // namespace server
