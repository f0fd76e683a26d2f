/*
 * Script commands that print, check and stage the cars of the scene. Printing and expecting share
 * one path: a car is looked up in the scene tree, its state is gathered into a Json object, and
 * for an expectation a dotted path picks one value out of it to compare with a bound. The
 * expectations do all of this inside WaitOut, where a returned text says what is still wrong and
 * an empty result ends the wait. Wear goes another way: it has a second car built and swaps it in
 * for the player's.
 */
#include "driver/driver.h"
#include "engine/base/json/content.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_tree.h"
#include "game/core/registry/registries.h"
#include "game/decals/placed/decals_tuner.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "game/vehicle/lights/vehicle_lights.h"
#include "game/vehicle/sound/vehicle_sfx.h"
#include "game/vehicle/wheels/wheel.h"

namespace driver {
namespace {

using game::CarSettings;

// A local car that its controller calls the player's vehicle wins at once. Failing that, the last
// local car found is returned, and null when there is none, so callers check before they use it.
Ref<CarSettings> PlayersCar() {
    Ref<CarSettings> onShow;
    for (const Ref<CarSettings>& car : SceneTree::Get().FindAll<CarSettings>()) {
        if (!car->IsLocalPlayer())
            continue;
        if (car->myVehicleController->IsPlayerVehicle())
            return car;
        onShow = car;
    }
    return onShow;
}

Json Triple(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

/// What the car wears of its decals: how many, in how many groups, how many of these mirrored, and how many of the
/// decals lie on the car.
Json::Members DecalFigures(const CarSettings& car) {
    int decals = 0, mirrored = 0, shown = 0, groups = 0;
    // A car without a tuner or a decals tuner gives four zeros, not missing keys, so a path such
    // as "dress.decals" resolves for it too.
    if (car.vehicleTuner && car.vehicleTuner->decalsTuner)
        for (const auto& group : car.vehicleTuner->decalsTuner->groups) {
            ++groups;
            mirrored += group->data->isMirrored;
            for (const auto& decal : group->decals) {
                ++decals;
                // A decal whose mesh is missing or empty counts in the total but not as lying on
                // the car: of five decals, two with empty meshes, "decals" is 5 and "decalsOnCar"
                // 3.
                shown += decal->renderer.meshRenderer->mesh && !decal->renderer.meshRenderer->mesh->Data().IsEmpty();
            }
        }
    return {{"decals", decals}, {"decalGroups", groups}, {"mirroredGroups", mirrored}, {"decalsOnCar", shown}};
}

// The keys are what scripts write in their paths, so renaming one breaks the scripts that use it.
// Wheels keep the controller's order, and a wheel with no clearance to report reads 0, the same as
// a measured 0.
Json Figures(const CarSettings& car) {
    const game::MyVehicleController& controller = *car.myVehicleController;
    Json::Array wheels;
    for (const Ref<game::Wheel>& wheel : controller.wheels)
        wheels.emplace_back(Json::Members{
            {"target", wheel->GetSuspensionTargetPosition()},
            {"grounded", wheel->IsGrounded()},
            {"clearance", wheel->Clearance().value_or(0)},
        });
    return Json::Members{
        {"position", Triple(car.GetNode().Position())},
        {"rotation", Triple(car.GetNode().EulerAngles())},
        {"speed", controller.SpeedInHour()},
        {"gear", controller.CurrentGear()},
        {"rpm", controller.EngineRPM()},
        {"engineOn", controller.EngineIsOn()},
        {"wheels", wheels},
        {"dress", Json(DecalFigures(car))},
    };
}

/// Another player's car in a room, as this game shows it: its figures, and its lamps and horn.
Json OtherFigures(const CarSettings& car) {
    Json figures = Figures(car);
    // A car that lacks the light, the sound component or the horn's source reads as false here,
    // not as an error.
    figures["tailLights"] = car.light && car.light->isActiveTailLights;
    const Ref<game::VehicleSFX> sfx = car.GetNode().GetComponentInChildren<game::VehicleSFX>();
    figures["horn"] = sfx && sfx->hornSource && sfx->hornSource->IsPlaying();
    return figures;
}

std::vector<Ref<CarSettings>> OthersCars() {
    std::vector<Ref<CarSettings>> others;
    for (const Ref<CarSettings>& car : SceneTree::Get().FindAll<CarSettings>())
        if (car->isRemotePlayer)
            others.push_back(car);
    return others;
}

/// By a path such as "wheels.0.clearance". A flag counts as 0 or 1.
double Figure(Json figures, const std::string& path) {
    std::istringstream steps(path);
    // Each step goes one level down: in "wheels.0.clearance", "wheels" is looked up as a key, "0"
    // is turned into an index because the value is now an array, and "clearance" is a key again.
    // The element becomes a Json of its own before it replaces the tree it came from.
    for (std::string step; std::getline(steps, step, '.');)
        figures = Json(figures.IsArray() ? figures.AsArray().at(std::stoul(step)) : figures.At(step));
    // A path has to end on a single value: "position" stops at an array and throws, while
    // "position.1" gives the height.
    if (!figures.IsBool() && !figures.IsNumber())
        throw Error("a car has no figure {}", path);
    return figures.IsBool() ? figures.AsBool() : figures.AsNumber();
}

bool Holds(double value, const std::string& relation, double bound) {
    // Checked first, because the expression below would take an unknown relation for "=".
    if (relation != "<" && relation != ">" && relation != "=")
        throw Error("{} is none of <, > and =", relation);
    // Equality allows for rounding: 0.99995 counts as 1, being 0.00005 away, but 0.999 does not.
    return relation == "<" ? value < bound : relation == ">" ? value > bound : std::abs(value - bound) < 1e-4;
}

void PrintCar(Driver&, const Line&) {
    const Ref<CarSettings> car = PlayersCar();
    // There is no waiting here, unlike in ExpectCar: a car that has not appeared yet fails the
    // command.
    if (!car)
        throw Error("the player has no car here");
    fmt::print("{}\n", Figures(*car).Dump());
}

void ExpectCar(Driver& driver, const Line& line) {
    driver.WaitOut([&]() -> std::optional<std::string> {
        const Ref<CarSettings> car = PlayersCar();
        if (!car)
            return "the player has no car here";
        // The words are path, relation and bound, as in `expect-car speed > 50`. Car and figures
        // are fetched anew on every call, since both can change during the wait.
        const double value = Figure(Figures(*car), line[0].text);
        if (Holds(value, line[1].text, line.Number(2)))
            return {};
        return fmt::format("it is {}", value);
    });
}

void PrintOthers(Driver&, const Line&) {
    Json::Array cars;
    for (const Ref<CarSettings>& car : OthersCars())
        cars.push_back(OtherFigures(*car));
    fmt::print("{}\n", Json(cars).Dump());
}

/// `expect-other-car count = 1`, or a figure of the first other car, as `expect-car` has them, and `tailLights`
/// and `horn` besides.
void ExpectOtherCar(Driver& driver, const Line& line) {
    driver.WaitOut([&]() -> std::optional<std::string> {
        const std::vector<Ref<CarSettings>> others = OthersCars();
        // The count needs no car, so `count = 0` can hold in an empty room; any other figure waits
        // for a first car.
        double value = static_cast<double>(others.size());
        if (line[0].text != "count") {
            if (others.empty())
                return "no other player's car is here";
            value = Figure(OtherFigures(*others.front()), line[0].text);
        }
        if (Holds(value, line[1].text, line.Number(2)))
            return {};
        return fmt::format("it is {}", value);
    });
}

/// Puts a stock car of that model, dressed in the decals, accessories, rims, plates and cuts of a build file, where
/// the player's car stands, and hides the player's. It stands still, so that it can be looked at from every side.
/// The file is named from the project's folder.
void Wear(Driver& driver, const Line& line) {
    Ref<CarSettings> shown;
    driver.WaitOut([&]() -> std::optional<std::string> {
        shown = PlayersCar();
        return shown ? std::nullopt : std::optional<std::string>("the player has no car here");
    });
    const auto dress = ReadJsonFile<std::shared_ptr<game::CarTuningData>>(ContentFolder().parent_path() / line[1].text);
    const auto data = game::VehicleFactory::LoadShopCarDataAsset(line[0].text);
    game::CarTuningData& build = *data->tuning;
    // Only these six parts come from the build file; the rest of the tuning stays that of the
    // stock car. They have to be in place before the factory is given the data.
    build.decalsGroups = dress->decalsGroups;
    build.accessoryGroups = dress->accessoryGroups;
    build.accessoryDynamicPoses = dress->accessoryDynamicPoses;
    build.customRims = dress->customRims;
    build.cutOperations = dress->cutOperations;
    build.licensePlates = dress->licensePlates;

    const auto spawning = game::ManagerLocator::Get<game::IVehicleFactory>()->CreateVehicleOfBot(data);
    driver.WaitOut([&]() -> std::optional<std::string> {
        return spawning.IsDone() ? std::nullopt : std::optional<std::string>("the car is still being built");
    });
    // The result is read only once the wait above has seen the spawning done.
    const Ref<CarSettings> car = spawning.Result().car;
    car->TeleportAt(shown->GetNode().Position(), shown->GetNode().Rotation());
    shown->GetNode().SetActive(false);
}

const Command commands[] = {
    {"print car", &PrintCar},
    {"expect-car", &ExpectCar},
    {"print others", &PrintOthers},
    {"expect-other-car", &ExpectOtherCar},
    {"wear", &Wear},
};

} // namespace
} // namespace driver
