#pragma once

#include "game/prelude.h"
#include "wire/world/city_layout.h"

namespace game {

/// Where things are in the city, as the bake has worked it out from the plan.
struct CityLayout : wire::CityLayout {
    /// Read once, and kept for the run. An error when the city has not been baked.
    static const CityLayout& Get();
};

} // namespace game
