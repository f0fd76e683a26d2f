#pragma once

#include "server/vehicles/garage.h"

/// Buying new cars, and selling them back.
namespace server {

/// What the player agreed to pay. It is only ever compared with the price list.
struct Payment {
    std::string source;
    std::string target;
    std::map<std::string, int> amount;

    void Describe(Fields& fields) {
        fields("sourceWallet", source);
        fields("targetWallet", target);
        fields("amount", amount);
    }
};

struct VehiclePurchase {
    Payment payment;
    Vehicle vehicle;

    void Describe(Fields& fields) {
        fields("transaction", payment);
        fields("data", vehicle);
    }
};

/// Buying a car that the caller owns already is taken for a retry, which succeeds without paying again.
void BuyVehicle(Call& call, const VehiclePurchase& purchase);
/// Pays in gold, and the VIN is never used again. A player keeps at least one car to drive.
void SellVehicle(Call& call, const std::string& vin);

} // namespace server
