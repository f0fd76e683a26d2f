#pragma once

#include "server/vehicles/garage.h"
#include "wire/wallet/wallet_transaction.h"

/// Buying new cars, and selling them back.
namespace server {

/// What the player agreed to pay, with the car. The amount is only ever compared with the price list.
using VehiclePurchase = wire::WalletTransactionWithPayload<Vehicle>;

/// Buying a car that the caller owns already is taken for a retry, which succeeds without paying again.
void BuyVehicle(Call& call, const VehiclePurchase& purchase);
/// Pays in gold, and the VIN is never used again. A player keeps at least one car to drive.
void SellVehicle(Call& call, const std::string& vin);

} // namespace server
