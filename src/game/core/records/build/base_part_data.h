#pragma once

#include "engine/base/random.h"
#include "game/core/records/build/car_paint_param.h"

namespace game {

/// One model from the accessory catalogue, placed on a car or on a rim.
struct BasePartData {
    int id = 0;                                ///< of the model
    MaterialSlot matType = MaterialSlot::NONE; ///< with none, the model keeps its own material
    std::string uID;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1};
    bool mirror = false;
    int group = 0;

    /// Both leave a subclass's own fields alone.
    void Copy(const BasePartData& other) { *this = other; }
    void CopyWithNewID(const BasePartData& other) {
        Copy(other);
        uID = NewGuid();
    }

    void Describe(Fields& fields) {
        fields("id", id);
        fields("matType", matType);
        fields("uID", uID);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("mirror", mirror);
        fields("group", group);
    }
};

} // namespace game
