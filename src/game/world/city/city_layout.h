#pragma once

#include "engine/math/math_json.h"
#include "game/prelude.h"
#include "wire/world/city_layout.h"

namespace game {

/// Where things are in the city, as the bake has worked it out from the plan.
struct CityLayout : wire::CityLayoutOf<Vec3, Vec2> {
    /// Read once, and kept for the run. An error when the city has not been baked.
    static const CityLayout& Get();
};

} // namespace game
