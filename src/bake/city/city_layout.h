#pragma once

#include "bake/prelude.h"
#include "engine/math/math_json.h"
#include "wire/world/city_layout.h"

namespace bake {

using CityLayout = wire::CityLayoutOf<engine::Vec3, engine::Vec2>;
using Placement = CityLayout::Placement;

} // namespace bake
