#pragma once

#include "bake/cars/palette.h"

namespace bake {

/// The lamps that a player may fix anywhere on a car, by id.
std::map<std::string, ModelData> MakeExtraLamps(const Palette& palette);

} // namespace bake
