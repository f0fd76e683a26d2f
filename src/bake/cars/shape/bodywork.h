#pragma once

#include "bake/cars/shape/fascia.h"
#include "bake/cars/shape/interior.h"

namespace bake {

/// One choice in one of the tuning shop's lists.
struct Variant {
    std::string list;
    Finish finish; ///< of the mesh that stands for it; the others hang below that one
    Surfaces surfaces;
    int index = 0;
};

/// Both lids with their lamps, closed.
struct PopUpLamps {
    static constexpr float openedPitch = -42;

    Vec3 hinge;
    Surfaces surfaces;
};

/// Everything that a shape turns into, in the car's space, before it is given nodes and materials.
struct Bodywork {
    explicit Bodywork(const CarShape& shape);

    Surfaces outside;
    MeshData bumpers; ///< also part of `outside`
    Surfaces underside;
    Surfaces interior;
    SteeringWheel steeringWheel;
    std::vector<Variant> variants;
    std::vector<Glow> glows; ///< of the right side
    std::optional<PopUpLamps> popUps;
    std::optional<Surfaces> bed;
    Vec3 bonnet; ///< a point on it, just ahead of the windscreen
};

} // namespace bake
