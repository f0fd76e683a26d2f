#pragma once

#include "game/core/profiles/profiles.h"
#include "game/world/bots/bots_lib.h"
#include "game/world/sky/sky_changer.h"

namespace game {

class BaseVehicleInput;
class CarSettings;
class IVehicleFactory;

/// Builds the cars of bots.
class BotFactory final : public Object {
public:
    explicit BotFactory(std::shared_ptr<IVehicleFactory> vehicleFactory) : vehicleFactory(std::move(vehicleFactory)) {}

    /// With all its lights off.
    Task<Ref<CarSettings>> SpawnVehicle(std::shared_ptr<const BotScriptable> bot);

private:
    const std::shared_ptr<IVehicleFactory> vehicleFactory;
};

/// An opponent for as long as its contest needs it, whose car comes and goes with the contest. It owns its car.
class Bot final : public Object {
public:
    using Callback = engine::Callback<Bot&>;

    Bot(std::shared_ptr<const BotScriptable> data, std::shared_ptr<BotFactory> factory, Callback OnBotSpawnedAction,
        Callback OnBotVehicleDestroyedAction);

    /// Announces the car before it stands on `spawnPosition`. A car that cannot be built fails it, and nothing is
    /// announced.
    Task<std::shared_ptr<Bot>> SpawnVehicle(Vec3 position, Quat rotation);
    /// Nothing without a car.
    void DestroyVehicle(bool notify);
    void DestroyVehicleSilent() { DestroyVehicle(false); }

    const std::shared_ptr<VehicleData>& VehicleData() const { return data->carData.carData; }
    const std::string& Name() const { return data->Name(); }

    const std::shared_ptr<const BotScriptable> data;
    const BotProfile Profile;
    bool IsVehicleSpawned = false;
    Ref<CarSettings> Vehicle;
    Ref<BaseVehicleInput> VehicleController;

private:
    const std::shared_ptr<BotFactory> factory;
    const Callback OnBotSpawnedCallback;
    const Callback OnBotVehicleDestroyedCallback;
};

/// A bot's car is built dark; at night and in the rain it turns its lights on.
class BotHeadLightTurOnTrigger {
public:
    BotHeadLightTurOnTrigger(const Bot& bot, SkyType citySkyType);
};

} // namespace game
