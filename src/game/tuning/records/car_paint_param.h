#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"

namespace game {

/// A group of surfaces that is painted together.
enum class MaterialSlot {
    NONE,
    BODY,
    BODY_2,
    RIMS,
    RIMS_ALT,
    TIRE,
    GLASSES,
    CHROME,
    ACCESSORIES,
    SUSPENSION,
    BODY_3,
    LATHER_1,
    LATHER_2,
    ALUMINUM,
    SUSPENSION_ARMS,
    SPRINGS,
    BRAKE,
    TIRE_WHITE_WALL,
    SUSPENSION_ARMS_2,
};

/// A kind of finish.
enum class MaterialID { Default = 0, Candy = 3, Glass = 4, Simple = 8, Detailed = 9 };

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

    void Describe(Fields& fields) {
        fields("partType", partType);
        fields("colorType", colorType);
        fields("color", color);
        fields("specularColor", specularColor);
        fields("matProps", matProps);
    }
};

} // namespace game
