#pragma once

#include "engine/math/math.h"
#include "game/prelude.h"

namespace game {

class CarSettings;

/// Where a car goes when it is reset. Each car has its own.
class IVehicleTeleportStrategy {
public:
    virtual ~IVehicleTeleportStrategy() = default;

    virtual void Execute(CarSettings& vehicle) = 0;
};

/// A strategy that ignores requests for a while after it has acted.
class BaseVehicleTeleport : public IVehicleTeleportStrategy {
protected:
    bool IsDelayActive() const;
    void DelayFor(double seconds);
    void DelayForFiveSeconds() { DelayFor(5); }

private:
    double delayEnd = 0;
};

/// Upright, a little above and beside where it is.
class DefaultVehicleTeleport : public BaseVehicleTeleport {
public:
    void Execute(CarSettings& vehicle) override;
};

/// Always to one place.
class GarageVehicleTeleport : public IVehicleTeleportStrategy {
public:
    explicit GarageVehicleTeleport(Vec3 position) : vehiclePosition(position) {}

    void Execute(CarSettings& vehicle) override;

private:
    Vec3 vehiclePosition;
};

/// The roads of a city, as points with ids from 0. The city binds its own in `Container`.
class IWaypointGraph {
public:
    virtual ~IWaypointGraph() = default;

    virtual int WaypointCount() const = 0;
    virtual Vec3 WaypointPosition(int id) const = 0;
    virtual std::vector<int> ConnectedWaypoints(int id) const = 0;
};

/// Onto the nearest road.
class CityVehicleTeleportByWaypoints : public BaseVehicleTeleport {
public:
    void Execute(CarSettings& vehicle) override;
};

/// Onto the nearest knot of a race's line, facing the next checkpoint.
class CheckpointRaceVehicleTeleport : public BaseVehicleTeleport {
public:
    CheckpointRaceVehicleTeleport(std::vector<Vec3> knots, std::function<Vec3()> onGetCheckpointPosition)
        : knots(std::move(knots)), onGetCheckpointPositionCallback(std::move(onGetCheckpointPosition)) {}

    void Execute(CarSettings& vehicle) override;

private:
    std::vector<Vec3> knots;
    std::function<Vec3()> onGetCheckpointPositionCallback;
};

} // namespace game
