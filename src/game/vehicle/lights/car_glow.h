#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

namespace game {

class CarSettings;

/// The switches of a car's light that others see: its neon, its lamps (with the extra ones that light with them)
/// and its flashing lights. The colours and the kind of neon are in the car's build.
struct CarGlow {
    bool neon = false;
    bool tailLights = false;
    bool flashingLights = false;

    bool operator==(const CarGlow&) const = default;
    void Describe(Fields& fields);
};

/// How the car's switches stand now.
CarGlow ReadGlow(const CarSettings& car);
/// Sets every switch as given; a car without neon leaves that one off.
void ApplyGlow(CarSettings& car, const CarGlow& glow);

} // namespace game
