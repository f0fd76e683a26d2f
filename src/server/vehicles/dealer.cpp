#include "server/vehicles/dealer.h"

#include "server/catalogue/catalogue.h"
#include "server/notifications/notifications.h"
#include "server/progress/stats.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

/// The game makes the VIN: the model, an underscore and a GUID.
bool HasWellFormedVin(const Vehicle& vehicle) {
    constexpr std::string_view guidShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    const auto fits = [](char c, char shape) {
        return shape == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    };
    const std::string prefix = vehicle.carID + '_';
    const std::string vin = vehicle.vin.ToString();
    return vin.starts_with(prefix) && std::ranges::equal(vin.substr(prefix.size()), guidShape, fits);
}

/// A car without a price in one currency is not free: it is sold for the other.
Charge RequireAgreedPrice(const wire::WalletTransaction& payment, const Price& price) {
    Require(payment.sourceWalletID == wire::accounts::me && payment.targetWalletID == accounts::dealer &&
            payment.amount.size() == 1);
    const auto& [key, amount] = *payment.amount.begin();
    if (key == wire::Wallet::GOLD) {
        Require(price.gold > 0 && amount == price.GoldToPay());
        return {Currency::Gold, amount};
    }
    Require(key == wire::dealerMoneyKey && price.money > 0 && amount == price.MoneyToPay());
    return {Currency::Money, amount};
}

} // namespace

VehicleSale CheckVehiclePurchase(Call& call, const VehiclePurchase& purchase) {
    const Vehicle& vehicle = purchase.data;
    VehicleSale sale{.car = call.catalogue.FindDealerCar(vehicle.carID),
                     .price = Require(call.catalogue.FindCarPrice(vehicle.carID))};
    Require(sale.car && vehicle.tuning.IsObject() && HasWellFormedVin(vehicle));
    sale.charge = RequireAgreedPrice(purchase.transaction, sale.price);
    RequireAffordable(call, sale.charge);
    Require(IsVinFree(call, vehicle.vin.ToString()));
    return sale;
}

void BuyVehicle(Call& call, const VehiclePurchase& purchase) {
    const Vehicle& vehicle = purchase.data;
    // The game asks again when a reply is lost: the car that it has already bought is the answer, and costs nothing.
    if (IsMyVehicle(call, vehicle.vin.ToString()))
        return;
    const VehicleSale sale = CheckVehiclePurchase(call, purchase);

    Spend(call, accounts::dealer, sale.charge.currency, sale.charge.amount);
    // The price buys the car as the showroom offers it, whatever else the game put on it.
    AddToMyGarage(call, vehicle.carID, vehicle.vin.ToString(), sale.car->AsOffered(vehicle.tuning), sale.car->statics);
    AddToStat(call, call.player, Stat::PlayerBuyedVehicles, 1);
    RaiseStat(call, call.player, Stat::PlayerMaxBuyedVehiclePrice, sale.price.GoldToPay());
    Notify(call, call.player, NotificationType::BUY_VEHICLE, {{"car", purchase.data.carID}});
}

void SellVehicle(Call& call, const std::string& vin) {
    const std::string model = Require(call.db.Find<std::string>(
        "DELETE FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market RETURNING model", vin, call.player));
    Require(call.db.Has("SELECT 1 FROM vehicles WHERE owner = ? AND NOT on_market", call.player));
    RetireVin(call, vin);
    ForgetStats(call, vin);

    // Halves go to the even neighbour, as in the price that the game shows.
    const double listGold = Require(call.catalogue.FindCarPrice(model)).gold;
    const int gold = static_cast<int>(std::nearbyint(listGold * call.catalogue.sellBackPercent / 100));
    Earn(call, accounts::fastSell, Currency::Gold, gold);
    RaiseStat(call, call.player, Stat::PlayerMaxSelledVehiclePrice, gold);
    Notify(call, call.player, NotificationType::SELL_VEHICLE_TO_GAME, {{"car", model}, {"gold", std::to_string(gold)}});
}

} // namespace server
