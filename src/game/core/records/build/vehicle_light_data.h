#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

enum class VehicleLightType {
    NONE,
    FRONT_TAIL_LIGHT, ///< the front lamps that come on with the tail lights
    EMERGENCY_LIGHT_RED,
    EMERGENCY_LIGHT_ORANGE,
    EMERGENCY_LIGHT_ALL,
    BRAKE_LIGHT,
    REAR_WHITE_LIGHT, ///< the reversing lamp
    REAR_TAIL_LIGHT,
    FLASHING_LIGHT,
};

/// An extra lamp that the player has mounted.
struct VehicleLightData {
    std::string id; ///< of the lamp's template
    Vec3 pos;
    Vec3 rot;
    Vec3 scale{1};
    VehicleLightType lightType = VehicleLightType::NONE;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("pos", pos);
        fields("rot", rot);
        fields("scale", scale);
        fields("lightType", lightType);
    }
};

} // namespace game
