#pragma once

#include "bake/cars/shape/skin.h"
#include "bake/cars/shape/surfaces.h"

namespace bake {

inline constexpr float bedFloorHeight = 0.7f;

/// Takes a pickup's bed off the rest of its body, and closes both. The valance under the tailgate stays with the frame.
Surfaces CutBed(const Skin& skin, Surfaces& body);

} // namespace bake
