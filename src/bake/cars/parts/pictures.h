#pragma once

#include "bake/prelude.h"
#include "engine/assets/image.h"
#include "engine/math/math_json.h"

namespace bake {

struct PlateDesign {
    std::string name;
    Color top;
    Color bottom;
    Color textColor;
    std::string heading;
    std::string motto;

    void Describe(Fields& fields);
};

/// Without its number, which the game writes on it.
Image DrawPlate(const PlateDesign& design);
/// A model's name in bright script.
Image DrawBadge(std::string_view name);
/// Grey, to be tinted: a round lens on the left, and a ribbed one on the right.
Image DrawLenses();

} // namespace bake
