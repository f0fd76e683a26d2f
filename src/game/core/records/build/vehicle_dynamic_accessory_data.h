#pragma once

#include "engine/base/random.h"
#include "game/core/records/build/car_paint_param.h"

namespace game {

/// An accessory that answers the engine, such as an exhaust, as placed on a car.
struct VehicleDynamicAccessoryData {
    std::string uID = NewGuid(); ///< unique within the build
    std::string id;              ///< of its template
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    MaterialSlot matType = MaterialSlot::NONE;

    /// Another one in the same place, unpainted.
    VehicleDynamicAccessoryData Copy() const {
        return {.id = id, .position = position, .rotation = rotation, .scale = scale};
    }

    void Describe(Fields& fields) {
        fields("uID", uID);
        fields("id", id);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("matType", matType);
    }
};

} // namespace game
