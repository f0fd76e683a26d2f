#pragma once

#include "game/core/records/build/decal_side.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// Which of a car's meshes take the decals of each placement. Only those that are shown count.
struct DecalPlacementMap {
    CarSettings::Renderers GetBy(DecalPlacement placement) const;

    Ref<CarSettings> vehicle;
};

/// Keeps its first answers, so that hiding parts while editing changes nothing. Destroyed meshes drop out.
class DecalPlacementMapCached {
public:
    explicit DecalPlacementMapCached(CarSettings& vehicle) : map{vehicle} {}

    const CarSettings::Renderers& GetBy(DecalPlacement placement);
    CarSettings::Renderers GetAll();

private:
    DecalPlacementMap map;
    std::map<DecalPlacement, CarSettings::Renderers> cache;
};

} // namespace game
