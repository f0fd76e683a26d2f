#pragma once

#include "bake/cars/shape/skin.h"
#include "bake/cars/shape/surfaces.h"

namespace bake {

/// The floor lies low between the axles and rises over each, to make room for the wheels.
float FloorHeight(const CarShape& shape, float z);
/// Where the right tail pipe ends; the left one mirrors it.
Vec3 TailpipeEnd(const CarShape& shape);
/// What shows in mid-hop: floor, frame, engine, exhausts and tank.
Surfaces MakeChassis(const Skin& skin);

} // namespace bake
