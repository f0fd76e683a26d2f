#pragma once

#include "bake/prelude.h"
#include "engine/math/math.h"

#include <cstdint>

namespace bake {

/// Smooth noise from 0 to 1 over a picture's unit square. It tiles.
struct Noise {
    IVec2 cells{8};         ///< bumps across and down, in the coarsest layer
    int layers = 4;         ///< each twice as fine as the one before
    float roughness = 0.5f; ///< how strong each layer is beside the one before
    uint32_t seed = 1;

    float At(Vec2 place) const;
};

/// A number in [0, 1) that depends on nothing else: grain, or the shade of one brick.
float Speckle(IVec2 cell, uint32_t seed = 1);

} // namespace bake
