#pragma once

#include "bake/cars/shape/cabin.h"

namespace bake {

/// The painted body, with its wheel arches and the cabin's opening, in both colours and dark on the inside.
Surfaces MakePanels(const Skin& skin, const Cabin& cabin);
/// Covers for the rear wheels, whose tails reach `trail` metres beyond the arches.
Surfaces MakeSkirts(const Skin& skin, float trail);

} // namespace bake
