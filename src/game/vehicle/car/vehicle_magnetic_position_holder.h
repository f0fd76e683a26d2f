#pragma once

#include "game/vehicle/car/car_settings.h"

namespace game {

/// Keeps a hopping car near its spot with a steady pull. The car is held, not braked.
class VehicleMagneticPositionHolder : public Object {
public:
    VehicleMagneticPositionHolder(CarSettings& vehicle, Vec3 targetPos) : targetPos(targetPos), vehicle(vehicle) {}

    void StartMagnetize();
    void StopMagnetize() { isStarted = false; }

private:
    Task<> Magnetize();

    const Vec3 targetPos;
    const Ref<CarSettings> vehicle;
    bool isStarted = false;
    bool isPulling = false; ///< the loop outlives a stop by up to one step, and a restart must not double it
};

} // namespace game
