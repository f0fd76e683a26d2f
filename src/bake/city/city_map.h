#pragma once

#include "bake/city/site.h"
#include "engine/assets/image.h"

namespace bake {

/// The city from above with north up, covering the layout's `mapMin` to `mapMax`.
Image PaintMap(const CityWorks& works);

} // namespace bake
