#pragma once

#include "game/core/records/build/car_tuning_data.h"

namespace game {

/// A build may come from any player's game. This pulls in the numbers that no car could be driven with, and logs an
/// error for each. The limits lie far beyond what the tuning screens offer.
void KeepWithinLimits(CarTuningData& build);

} // namespace game
