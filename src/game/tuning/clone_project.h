#pragma once

#include "game/core/records/vehicles/vehicle_data.h"

namespace game {

class CarSettings;

/// What a player takes over from another car of theirs. The copies get ids of their own, so that they are items of
/// this build, and nothing goes past the limits of a car.
struct CloneProject {
    bool decals = true;
    bool accessories = true;

    /// Adds them to the car's build and shows them; gives how many groups came.
    int ApplyTo(CarSettings& car, CarTuningData& build, const CarTuningData& from) const;
    /// Only a build that the player made can be copied.
    static bool CanClone(const CarTuningData& build, const UID& player) { return build.creator == player.ToString(); }
};

} // namespace game
