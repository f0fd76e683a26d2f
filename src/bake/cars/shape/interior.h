#pragma once

#include "bake/cars/shape/cabin.h"

namespace bake {

/// The steering wheel, apart so that it can turn. Its surfaces are in the car's space; it turns about its hub's +Z,
/// which runs down the column, away from the driver, once the hub is tilted back by `tilt` about X.
struct SteeringWheel {
    static constexpr float tilt = 24; ///< degrees that the column leans back from upright

    Vec3 hub;
    Surfaces surfaces;
};

/// Door panels, carpet, pleated benches and the dashboard.
Surfaces MakeInterior(const Skin& skin, const Cabin& cabin);
SteeringWheel MakeSteeringWheel(const Skin& skin);

} // namespace bake
