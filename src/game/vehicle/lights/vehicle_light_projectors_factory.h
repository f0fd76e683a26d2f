#pragma once

#include "game/vehicle/lights/light_group.h"

namespace game {

/// Makes the pools of light that headlamps and tail lamps throw on the road.
struct VehicleLightProjectorsFactory {
    /// Gives a group that has flares a projector amid them, switched off.
    static void InstantiateAdditionalProjectors(LightGroup& group);
};

} // namespace game
