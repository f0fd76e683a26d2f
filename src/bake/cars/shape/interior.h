#pragma once

#include "bake/cars/shape/cabin.h"

namespace bake {

/// Door panels, carpet, pleated benches, the dashboard and the steering wheel.
Surfaces MakeInterior(const Skin& skin, const Cabin& cabin);

} // namespace bake
