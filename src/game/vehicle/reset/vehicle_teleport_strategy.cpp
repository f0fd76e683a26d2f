/*
 * Puts a car back in a usable place, with one strategy for each kind of scene. Each Execute works
 * out a position, most often with a heading, and passes it to the car's TeleportAt. Apart from the
 * garage, they do nothing while a delay from an earlier reset is running.
 */
#include "game/vehicle/reset/vehicle_teleport_strategy.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/core/registry/registries.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

constexpr float defaultResetLift = 1.6f;   ///< metres
constexpr float defaultResetShift = 5;     ///< metres, at most
constexpr double defaultResetCooldown = 2; ///< seconds
constexpr float LERP_FACTOR = 0.45f;       ///< of the way to the next waypoint

// The ids must not be empty, as the result of the search is dereferenced unchecked. Squared
// lengths give the same order as lengths and save the roots.
int NearestWaypoint(const IWaypointGraph& graph, std::span<const int> ids, Vec3 point) {
    return *std::ranges::min_element(ids, {},
                                     [&](int id) { return LengthSquared(graph.WaypointPosition(id) - point); });
}

} // namespace

bool BaseVehicleTeleport::IsDelayActive() const {
    return Time::Now() < delayEnd;
}

void BaseVehicleTeleport::DelayFor(double seconds) {
    delayEnd = Time::Now() + seconds;
}

void DefaultVehicleTeleport::Execute(CarSettings& vehicle) {
    LogInfo("Default reset vehicle");
    if (IsDelayActive())
        return;
    Random& random = Random::Shared();
    // The shift is random along both ground axes, each from 0 to 5 metres, so the car may land up
    // to about 7 metres away. The lift is fixed.
    const Vec3 shift{random.Range(0.0f, defaultResetShift), defaultResetLift, random.Range(0.0f, defaultResetShift)};
    const Node& car = vehicle.GetNode();
    // Only the heading is kept; pitch and roll are dropped, so a car on its roof comes back
    // upright.
    vehicle.TeleportAt(car.Position() + shift, AngleAxis(car.LocalEulerAngles().y, axis::up));
    DelayFor(defaultResetCooldown);
}

void GarageVehicleTeleport::Execute(CarSettings& vehicle) {
    vehicle.TeleportAt(vehiclePosition);
}

void CityVehicleTeleportByWaypoints::Execute(CarSettings& vehicle) {
    if (IsDelayActive())
        return;
    const std::shared_ptr<IWaypointGraph> graph = Container::Get<IWaypointGraph>();
    // Waypoint ids run from 0 to the count less one, so the whole graph is searched as a plain
    // list of numbers.
    std::vector<int> all(graph->WaypointCount());
    std::ranges::generate(all, [id = 0]() mutable { return id++; });
    if (all.empty())
        return;

    const int nearest = NearestWaypoint(*graph, all, vehicle.GetNode().Position());
    const Vec3 chosen = graph->WaypointPosition(nearest);
    // A lone waypoint gives no direction of road to face, so the car is put right on it.
    const std::vector<int> connections = graph->ConnectedWaypoints(nearest);
    if (connections.empty()) {
        LogInfo("<color=red>There aren't any connections to this point, id: {0}</color>", nearest);
        return vehicle.TeleportAt(chosen);
    }
    const Vec3 connected = graph->WaypointPosition(NearestWaypoint(*graph, connections, chosen));
    // With waypoints 20 metres apart the car lands 9 metres from the chosen one, on the line
    // between them, and faces back towards it.
    vehicle.TeleportAt(Lerp(chosen, connected, LERP_FACTOR), LookRotation(chosen - connected));
    DelayForFiveSeconds();
}

void CheckpointRaceVehicleTeleport::Execute(CarSettings& vehicle) {
    if (knots.size() < 2 || IsDelayActive())
        return;
    const Vec3 position = vehicle.GetNode().Position();
    // The nearest knot by straight distance, whatever its place in the order of the list.
    const Vec3 knot = *std::ranges::min_element(knots, {}, [&](Vec3 point) { return LengthSquared(point - position); });
    // The heading is taken from the knot, not from where the car was, so that it faces the
    // checkpoint once it has moved.
    vehicle.TeleportAt(knot, LookRotation(onGetCheckpointPositionCallback() - knot));
    DelayForFiveSeconds();
}

} // namespace game
