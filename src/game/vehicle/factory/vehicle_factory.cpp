/*
 * Makes a car for each use through one common path, Create. A use method obtains a record from the
 * vehicle service, the model catalogue or its caller, and passes it on with a Use whose finish
 * callback holds the steps peculiar to that use. Create limits the build, loads the model, adds
 * controllers and tuner, runs the builder's three common stages and calls finish last. A failure
 * before the builder exists ends the task; one in a builder step is reported and the partly built
 * car is returned. The record is shared, not copied, so changes made on the way are visible to the
 * caller.
 */
#include "game/vehicle/factory/vehicle_factory.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_model.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_base_controller_adapter.h"
#include "game/vehicle/effects/effects_manager.h"
#include "game/vehicle/factory/build_limits.h"
#include "game/vehicle/factory/vehicle_builder.h"
#include "game/vehicle/presets/vehicle_gearbox_and_engine_configs_db.h"
#include "game/vehicle/presets/vehicles_default_settings_db.h"

namespace game {
namespace {

Task<std::shared_ptr<VehicleData>> LoadMyCarData(const VIN& vin) {
    return Services::Get<VehicleService>()->GetMyVehicle(vin);
}

// Multiplayer loads its records here too, the local player's own car included.
Task<std::shared_ptr<VehicleData>> LoadCarDataForPreview(const VIN& vin) {
    return Services::Get<VehicleService>()->GetOtherVehicle(vin);
}

// Puts the driving components on a freshly loaded car. This must precede the builder, whose
// SetSuspension expects MyVehicleController on the node. The gearbox and engine set here are the
// defaults; ApplyGearboxAndEngineConfigs later applies the presets the build names.
void MigrateInitialTemplate(CarSettings& car, bool isControllable) {
    const auto& presets = DB::Get<VehicleGearboxAndEngineConfigsDb>();
    auto& controller = car.GetNode().AddComponent<MyVehicleController>();
    // The controller gets copies of the preset configs, so that changing one car's values leaves
    // the database entry alone.
    controller.gearbox = presets.GetGearboxConfigByID(presets.defaultID).GetCopyConfig();
    controller.engine = presets.GetEngineConfigByID(presets.defaultID).GetCopyConfig();
    const auto& defaults = DB::Get<VehiclesDefaultSettingsDB>();
    controller.Steer() = defaults.GetSteerConfig();
    controller.startEngineInAwake = defaults.startEngineInAwake;
    controller.startEngineDellay = defaults.startEngineDellay;
    controller.delayInSecondsToAutodisableEngine = defaults.delayInSecondsToAutodisableEngine;
    // Found by node name, so a model's steering wheel has to be called exactly this.
    controller.steerWheel = car.GetNode().FindDescendant("steering wheel");
    controller.steerWheelMaxAngle = defaults.steerWheelMaxAngle;

    auto& adapter = car.GetNode().AddComponent<VehicleBaseControllerAdapter>();
    // The adapter wraps the controller made above, which therefore has to be configured first.
    // isControllable has no other use in this path than this call.
    adapter.Init(controller, isControllable);
    adapter.InitCOM(car.com);
    adapter.SetESP(true);
    car.InitDebugVehicleBaseController(adapter);
}

} // namespace

std::shared_ptr<VehicleFactory> VehicleFactory::Install() {
    // An EffectsManager is made only if there is none yet. It is kept across scenes, as the
    // registered factory outlives a single scene too.
    if (!EffectsManager::ins)
        Node::Create("EffectsManager", {}, [](Node& node) { node.AddComponent<EffectsManager>(); }).KeepAcrossScenes();
    const auto factory = std::make_shared<VehicleFactory>();
    ManagerLocator::RegisterManager<IVehicleFactory>(factory);
    return factory;
}

// The name suffix tells the preview apart from another instance of the same car in the scene. The
// car counts as the local player's, whoever owns it, but is not controllable.
Task<SpawnedVehicle> VehicleFactory::CreateVehicleForPreview(VIN vin) {
    const auto finish = [](VehicleBuilder& builder) {
        builder.vehicle->GetNode().name += "_Preview";
        builder.ApplyUsersOnlyTuningComposition().AddGarageVehicleInputControlls().DeactivateAllLights();
    };
    co_return co_await Create(co_await LoadCarDataForPreview(vin), {.isLocalPlayer = true, .finish = finish});
}

Task<SpawnedVehicle> VehicleFactory::CreateVehicleForTuning(VIN vin) {
    const auto finish = [](VehicleBuilder& builder) {
        // SetTuningCreator returns nothing and so has to end the chain. Meshes are left uncombined
        // here, since the parts are still to be edited one by one.
        builder.ApplyUsersOnlyTuningComposition()
            .DeactivateAllLights()
            .AddGarageVehicleInputControlls()
            .AddVehicleVFX()
            .DisableInputs()
            .EnableBedControls(true)
            .SetGarageResetStrategy({})
            .SetTuningCreator();
    };
    co_return co_await Create(co_await LoadMyCarData(vin), {.isLocalPlayer = true, .finish = finish});
}

// No position goes into Create, so the car is built at the default one and moved by
// SetSpawnPosition afterwards. The reset strategy gets the same point.
Task<SpawnedVehicle> VehicleFactory::CreateVehicleForGarage(VIN vin, Vec3 spawnPosition) {
    const auto finish = [=](VehicleBuilder& builder) {
        builder.ApplyUsersOnlyTuningComposition()
            .DeactivateAllLights()
            .AddVehicleVFX()
            .AddGarageVehicleInputControlls()
            .EnableBedControls(true)
            .SetSpawnPosition(spawnPosition)
            .SetGarageResetStrategy(spawnPosition);
    };
    co_return co_await Create(co_await LoadMyCarData(vin),
                              {.isControllable = true, .isLocalPlayer = true, .finish = finish});
}

// The flag decides several steps at once: the local player's car gets local input, bed controls
// and the reflection probe, while another player's gets remote input and interpolation.
Task<SpawnedVehicle> VehicleFactory::CreateVehicleForMultiplayer(VIN vin, Vec3 spawnPosition, bool isLocalPlayer) {
    const auto finish = [=](VehicleBuilder& builder) {
        builder.ApplyUsersOnlyTuningComposition()
            .DeactivateAllLights()
            .AddVehicleVFX()
            .CombineAccessories(true)
            .EnableRemoteInputControls(isLocalPlayer)
            .EnableBedControls(isLocalPlayer)
            .AddRealtimeReflection(isLocalPlayer)
            .SetInterpolationStrategy(isLocalPlayer)
            .SetCityResetStrategy()
            .InitVehicleStatistics();
        LogInfo("instanitated pos : {0}", ToJsonText(builder.vehicle->GetNode().Position()));
    };
    const Use use{.position = spawnPosition, .isControllable = true, .isLocalPlayer = isLocalPlayer, .finish = finish};
    co_return co_await Create(co_await LoadCarDataForPreview(vin), use);
}

// The caller already holds the record, so only the car is returned. Limits are applied to that
// same record, not to a copy.
Task<Ref<CarSettings>> VehicleFactory::CreateVehicleForSingleFreeride(std::shared_ptr<VehicleData> currentCarData,
                                                                      Vec3 spawnPosition) {
    const auto finish = [](VehicleBuilder& builder) {
        builder.ApplyUsersOnlyTuningComposition()
            .DeactivateAllLights()
            .AddVehicleVFX()
            .CombineAccessories(true)
            .EnableLocalInputControls()
            .AddRealtimeReflection(true)
            .EnableBedControls(true)
            .SetCityResetStrategy()
            .InitVehicleStatistics();
    };
    const Use use{.position = spawnPosition, .isControllable = true, .isLocalPlayer = true, .finish = finish};
    co_return (co_await Create(currentCarData, use)).car;
}

// A shop car has its stock build only, so the steps for owners' additions are left out. It is
// neither controllable nor marked as the local player's.
Task<SpawnedVehicle> VehicleFactory::CreateVehicleForAutodealer(std::string carID, Vec3 spawnPosition) {
    const auto finish = [](VehicleBuilder& builder) {
        builder.DeactivateAllLights().AddVehicleVFX().AddBaseVehicleInputControls();
    };
    co_return co_await Create(LoadShopCarDataAsset(carID), {.position = spawnPosition, .finish = finish});
}

// No coroutine of its own: it hands on the task from Create, which keeps its own copies of the
// record pointer and the Use.
Task<SpawnedVehicle> VehicleFactory::CreateVehicleOfBot(std::shared_ptr<VehicleData> botVehicleData) {
    const auto finish = [](VehicleBuilder& builder) {
        builder.ApplyUsersOnlyTuningComposition()
            .CombineAccessories(true)
            .DeactivateAllLights()
            .AddVehicleVFX()
            .AddBaseVehicleInputControls();
    };
    return Create(botVehicleData, {.finish = finish});
}

Task<SpawnedVehicle> VehicleFactory::CreateBackgroundVehicleForAutodealer(std::string carID, Vec3 position,
                                                                          Quat rotation) {
    // The member function pointer fits finish because std::function calls it on the builder it is
    // given and drops the returned reference. The car gets no input component and no effects.
    const Use use{.position = position,
                  .rotation = rotation,
                  .isLocalPlayer = true,
                  .finish = &VehicleBuilder::DeactivateAllLights};
    co_return co_await Create(LoadShopCarDataAsset(carID), use);
}

void VehicleFactory::Destroy(Ref<CarSettings> vehicle) {
    if (vehicle)
        vehicle->GetNode().Destroy();
}

std::shared_ptr<VehicleData> VehicleFactory::LoadShopCarDataAsset(std::string_view carID) {
    const auto data = std::make_shared<VehicleData>();
    data->carID = carID;
    // The stock build is cloned because limits and tuners write to the record; sharing it would
    // change the catalogue for each later car of this model.
    data->tuning = LoadShopCarDataScriptableAsset(carID)->tuning->Clone();
    return data;
}

std::shared_ptr<const CarModel> VehicleFactory::LoadShopCarDataScriptableAsset(std::string_view carID) {
    return CarModel::Get(carID);
}

// Both parameters are taken by value, so they live in the coroutine's frame and stay valid while
// the model loads.
Task<SpawnedVehicle> VehicleFactory::Create(std::shared_ptr<VehicleData> data, Use use) {
    if (!data || !data->tuning)
        throw Error("The car's record could not be loaded");
    // Has to come before the tuner and builder read any number from the build. It changes the
    // caller's record in place.
    KeepWithinLimits(*data->tuning);
    CarSettings& car = InstantiateCar(*co_await LoadCarBundle(data->carID, use.position, use.rotation));
    MigrateInitialTemplate(car, use.isControllable);
    InitializeVehicleTuner(data, car);

    VehicleBuilder builder = ProvideVehicleBuilder(data, car);
    // Covers the builder's steps only. Loading errors and a missing record are thrown earlier and
    // reach the caller through the task.
    try {
        use.finish(builder.SetupVehicleGenericsComposition(use.isLocalPlayer)
                       .ApplyGenericTuningComposition()
                       .ApplyIntegratedTuningComposition());
    } catch (...) {
        // The holder is only marked to go at the end of the frame. Build below runs in that same
        // frame and still takes the car out in time.
        builder.AbortAndDestroyHolder();
        ReportError(std::current_exception());
    }
    co_return SpawnedVehicle{builder.Build(), data};
}

// An unknown model throws in CarModel::Get, and a known one whose shape cannot be loaded throws
// here, so the result is a node that exists.
Task<Ref<Node>> VehicleFactory::LoadCarBundle(std::string carID, Vec3 spawnPosition, Quat spawnRotation) {
    const std::shared_ptr<const CarModel> model = CarModel::Get(carID);
    const std::shared_ptr<Model> shape = co_await Assets::LoadAsync<Model>(model->Address());
    if (!shape)
        throw Error("The car {} has no model", carID);
    co_return model->Instantiate(*shape, spawnPosition, spawnRotation).GetNode();
}

// CarSettings must sit on the model's root node itself, as the children are not searched.
CarSettings& VehicleFactory::InstantiateCar(Node& instance) {
    return *instance.GetComponent<CarSettings>();
}

// The tuner shares the record with the builder and the returned SpawnedVehicle, so its edits reach
// whoever saves that record. It must exist before the first builder step, which goes through
// vehicleTuner.
void VehicleFactory::InitializeVehicleTuner(std::shared_ptr<VehicleData> vehicleData, CarSettings& initialVehicle) {
    initialVehicle.CreateVehicleTuner(std::make_shared<VehicleTuner>(initialVehicle, std::move(vehicleData)));
}

VehicleBuilder VehicleFactory::ProvideVehicleBuilder(std::shared_ptr<VehicleData> carData,
                                                     CarSettings& initialVehicle) {
    return VehicleBuilder(std::move(carData), initialVehicle);
}

} // namespace game
