#pragma once

#include "bake/cars/palette.h"

namespace bake {

/// Adds the hinged layers of a dancing bed and the turntable on them. Gives the node that they carry, which at rest
/// has the car's own space.
ModelNode& AddBedStack(ModelNode& car, float frontZ, float rearZ, const Palette& palette);

/// One layer's frame about its middle, with z up and y towards the tail.
MeshData MakeBedFrame();
/// The hinge pins and the rams of a layer, in the same space.
MeshData MakeBedRams();

} // namespace bake
