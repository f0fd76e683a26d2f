#pragma once

#include "bake/cars/palette.h"

namespace bake {

/// Arms, springs, cylinders, axle and brake, by name. docs/content.md says how each is posed.
std::map<std::string, ModelData> MakeSuspensionParts(const Palette& palette);

} // namespace bake
