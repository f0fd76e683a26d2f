#pragma once

#include "bake/prelude.h"
#include "wire/world/city_layout.h"

namespace bake {

using wire::CityLayout;
using Placement = CityLayout::Placement;

} // namespace bake
