#pragma once

#include "bake/prelude.h"
#include "engine/assets/model_data.h"

namespace bake {

/// What the city is made of. Each is one material, tinted by vertex colours, so a block takes only a few draws.
enum class Surface {
    Asphalt,
    Paving,
    Grass,
    Sand,
    RoofTiles,
    Plain,     ///< flat colour
    Trim,      ///< the same, for what is only worth drawing from near by
    Markings,  ///< paint on the ground
    Shade,     ///< soft dark patches on the ground
    LampLight, ///< bright patches on the ground, for the night
    Neon,
    Shopfronts,
    HouseWalls,
    Flats,
    Offices,
    Glass,
};

// How the pictures of the surfaces are laid out.
inline constexpr int baysInFacade = 8;   ///< windows across and up
inline constexpr int shopsAcross = 4;    ///< shop fronts across and up
inline constexpr int houseWallKinds = 4; ///< one above the other: two fronts, a side and a garage

struct SurfaceLook {
    MaterialData material;
    float tile = 1; ///< metres after which the picture of a ground repeats
    float visibleTo = infinity;
    bool castsShadow = false;
};

SurfaceLook LookOf(Surface surface);

} // namespace bake
