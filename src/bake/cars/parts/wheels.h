#pragma once

#include "bake/cars/palette.h"
#include "engine/math/math_json.h"

namespace bake {

enum class RimStyle { Wire, Mag, Hubcap, Slotted, Bare };

struct RimDesign {
    RimStyle style = RimStyle::Wire;
    int spokes = 0;
    float lacing = 0; ///< degrees by which wire spokes cross
    int wings = 0;    ///< of the knock-off

    void Describe(Fields& fields);
};

struct TireDesign {
    Vec2 whitewall; ///< its inner and outer radius

    void Describe(Fields& fields) { fields("whitewall", whitewall); }
};

ModelData MakeRim(const RimDesign& design, const Palette& palette);
ModelData MakeTire(const TireDesign& design, const Palette& palette);
/// Tyre and rim in one mesh of a few triangles, coloured by its vertices.
MeshData MakeDistantWheel();

} // namespace bake
