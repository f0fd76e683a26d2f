/*
 * Turns each call on the vehicle service into one request to the server and hands its task
 * straight to the caller, who has to look at the result. The list type filters what came back, so
 * that screens which show cars, count them or collect their VINs agree on which ones are visible.
 */
#include "game/api/vehicles/vehicle_service.h"

#include "engine/base/log.h"
#include "wire/tuning/tuning_purchase.h"
#include "wire/vehicles/vehicle_name.h"

namespace game {

std::vector<std::shared_ptr<SimpleMetaVehicleData>> UserVehicleListDTO::Vehicles() const {
    // A copy of the pointers is filtered, so `garageCars` keeps the hidden cars and the order
    // stays. Of cars A, B and C with B hidden, this gives A and C; the car objects themselves are
    // shared, not copied.
    auto visible = garageCars;
    std::erase_if(visible, [](const auto& car) { return car->isHidden; });
    return visible;
}

std::vector<VIN> UserVehicleListDTO::ToVinList() const {
    std::vector<VIN> vins;
    // Built from the same filtered list, so the VIN at an index belongs to the car at that index
    // in `Vehicles()`.
    for (const auto& car : Vehicles())
        vins.push_back(car->vin);
    return vins;
}

Task<UserVehicleListDTO> VehicleService::GetVehicleList(const UID& uid) {
    return client->SendAsync<UserVehicleListDTO>("vehicles/list", uid);
}

Task<std::shared_ptr<VehicleData>> VehicleService::GetMyVehicle(const VIN& vin) {
    return client->SendAsync<std::shared_ptr<VehicleData>>("vehicles/vehicle/my", vin);
}

Task<std::shared_ptr<VehicleData>> VehicleService::GetOtherVehicle(const VIN& vin) {
    return client->SendAsync<std::shared_ptr<VehicleData>>("vehicles/preview", vin);
}

Task<std::optional<std::vector<LikedVehicle>>> VehicleService::GetLastLikedVehicles() {
    return client->GetAsync<std::optional<std::vector<LikedVehicle>>>("vehicles/last/liked");
}

Task<bool> VehicleService::BuyVehicle(const WalletTransaction& transaction, const VehicleData& shopCarData) {
    // The payment and the car go in one request, so neither can reach the server without the
    // other.
    return client->SendAsync<bool>("vehicles/buy", transaction.WithPayload(shopCarData));
}

Task<bool> VehicleService::BuyAndApplyVehicleTuning(const VehicleData& vehicle, std::string shopCartSign) {
    return client->SendAsync<bool>("vehicles/tuning/buy",
                                   wire::TuningPurchase{ToJson(vehicle), std::move(shopCartSign)});
}

Task<bool> VehicleService::SellVehicle(const VIN& vin) {
    return client->SendAsync<bool>("vehicles/sell", vin);
}

Task<bool> VehicleService::LikeVehicle(const VIN& vin) {
    return client->SendAsync<bool>("vehicles/like", vin);
}

Task<bool> VehicleService::ChangeVehicleName(const VIN& vin, std::string newName) {
    // Logged first, because the request below moves `newName` away.
    LogInfo("ChangeVehicleName: {} - {}", vin, newName);
    return client->SendAsync<bool>("vehicles/my/rename", wire::VehicleName{vin, std::move(newName)});
}

Task<UserVehicleListDTO> LoadVehicleList(const UID& player) {
    return Services::Get<VehicleService>()->GetVehicleList(player);
}

} // namespace game
