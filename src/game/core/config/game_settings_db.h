#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

/// Limits and timings that belong to no one feature.
struct GameSettingsDB {
    int decalsLimitOnOneVehicle = 300;
    int accessoriesLimitOnOneVehicle = 300;
    float pushHoldButtonToActivateInSeconds = 4;

    static GameSettingsDB Load();
    void Describe(Fields& fields);
};

} // namespace game
