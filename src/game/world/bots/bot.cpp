/*
 * Gives a bot its car and takes it away again. Bot asks BotFactory for the car, stores it,
 * announces it through the global signal and its own callback, and then places it.
 * `IsVehicleSpawned` links the two halves, as DestroyVehicle does nothing until it is set.
 */
#include "game/world/bots/bot.h"

#include "game/core/signals.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/car/minimap_tracking.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/vehicle/lights/vehicle_lights.h"

namespace game {

Task<Ref<CarSettings>> BotFactory::SpawnVehicle(std::shared_ptr<const BotScriptable> bot) {
    co_return (co_await vehicleFactory->CreateVehicleOfBot(bot->carData.carData)).car;
}

// The parameter `data` has been moved from by the time `Profile` is built, hence `this->data`.
// That works because `data` is declared before `Profile`.
Bot::Bot(std::shared_ptr<const BotScriptable> data, std::shared_ptr<BotFactory> factory, Callback OnBotSpawnedAction,
         Callback OnBotVehicleDestroyedAction)
    : data(std::move(data)),
      Profile(this->data->Name(), this->data->Avatar()),
      factory(std::move(factory)),
      OnBotSpawnedCallback(std::move(OnBotSpawnedAction)),
      OnBotVehicleDestroyedCallback(std::move(OnBotVehicleDestroyedAction)) {}

Task<std::shared_ptr<Bot>> Bot::SpawnVehicle(Vec3 position, Quat rotation) {
    const Ref<CarSettings> car = co_await factory->SpawnVehicle(data);
    Vehicle = car;
    VehicleController = car->GetNode().GetComponent<BaseVehicleInput>();
    car->GetNode().AddComponent<TrackOnMinimapDynamicObject>();
    Signals::Vehicle.OnBotSpawned.Raise(*this, *car);
    if (OnBotSpawnedCallback)
        OnBotSpawnedCallback(*this);
    // Set after the announcements, so a listener that calls DestroyVehicle from within them has no
    // effect.
    IsVehicleSpawned = true;
    car->TeleportAt(position, rotation);
    co_return Share(this);
}

void Bot::DestroyVehicle(bool notify) {
    if (!Vehicle || !IsVehicleSpawned)
        return;
    Vehicle->GetNode().Destroy();
    // `Vehicle` is not cleared here, so this flag is what stops a second call from destroying the
    // node again.
    IsVehicleSpawned = false;
    if (notify && OnBotVehicleDestroyedCallback)
        OnBotVehicleDestroyedCallback(*this);
}

// All the work is done on construction, and the bot must have its car by then.
BotHeadLightTurOnTrigger::BotHeadLightTurOnTrigger(const Bot& bot, SkyType citySkyType) {
    if (citySkyType == SkyType::NIGHT || citySkyType == SkyType::RAINY || citySkyType == SkyType::DARK_NIGHT)
        bot.Vehicle->light->ActivateTailLights();
}

} // namespace game
