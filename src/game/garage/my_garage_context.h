#pragma once

#include "game/core/contexts/game_context.h"
#include "game/garage/garage_studios_controller.h"
#include "game/garage/my_current_garage_vehicle_holder.h"

namespace game {

/// The player's own garage, for its screens: the list of cars, the one on show, and what the server does with it.
class MyGarageContext final : public IContext {
public:
    explicit MyGarageContext(GameContext& gameContext)
        : IContext(gameContext), currentVehicleHolder(gameContext.garageVehicleHolder) {}

    /// Binds it to the garage scene, which is loaded anew for every visit.
    void Init();

    std::shared_ptr<VehicleData> CurrentCarData() const { return currentVehicleHolder->data; }
    /// What its owner calls the car on show.
    std::string CurrentCarName() const;
    bool IsAnyVehicleInGarage() const { return vehicles.VehiclesCount() > 0; }
    /// A player with no car who has never played is sent to the dealer.
    bool IsWelcomeDialogRequired() const;

    Task<> LoadVehiclesList();
    Task<> SpawnVehicle();

    // These need a car on show.
    Task<bool> RenameCurrentVehicle(std::string targetVehicleName);
    /// Asks the server anew.
    Task<bool> IsLastVehicle();
    Task<int> GetFastSellPriceOfVehicle();
    Task<bool> SellVehicleFast();

    const std::shared_ptr<MyCurrentGarageVehicleHolder> currentVehicleHolder;
    UserVehicleListDTO vehicles;
    Ref<GarageStudiosController> myGarageStudios;
};

} // namespace game
