#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"
#include "wire/tuning/paint_kinds.h"

namespace game {

using wire::MaterialID;
using wire::MaterialSlot;

enum class PaintMaterialParamProperty {
    NONE,
    METALLIC,
    SMOOTHNESS,
    TEXTURE_DETAIL,
    TILING_X,
    TILING_Y,
    OFFSET_X,
    OFFSET_Y,
    DETAIL_TRANSPARENCY,
    FLAKES_SIZE,
};

struct MaterialProp {
    PaintMaterialParamProperty id = PaintMaterialParamProperty::NONE;
    float val = 0;

    void Describe(Fields& fields) {
        fields("id", id);
        fields("val", val);
    }
};

/// The paint of one slot.
struct CarPaintParam {
    MaterialSlot partType = MaterialSlot::NONE;
    MaterialID colorType = MaterialID::Default;
    Color color;
    Color specularColor = colors::white;               ///< the second colour
    std::optional<std::vector<MaterialProp>> matProps; ///< in the order in which they were first set

    MaterialSlot SlotID() const { return partType; }

    void Describe(Fields& fields) {
        fields("partType", partType);
        fields("colorType", colorType);
        fields("color", color);
        fields("specularColor", specularColor);
        fields("matProps", matProps);
    }
};

} // namespace game
