/*
 * Answers which of a car's renderers a decal of a given placement is projected on. Surfaces picks
 * them by placement, DecalPlacementMap drops those hidden at that moment, and
 * DecalPlacementMapCached stores the outcome per placement on first request. Later requests only
 * remove renderers that have since been destroyed.
 */
#include "game/decals/projection/decal_placement_map.h"

namespace game {
namespace {

using enum DecalPlacement;

CarSettings::Renderers Under(Ref<Node> node) {
    return node ? node->GetComponentsInChildren<MeshRenderer>() : CarSettings::Renderers();
}

CarSettings::Renderers Surfaces(const CarSettings& car, DecalPlacement placement) {
    switch (placement) {
    // A decal without a placement is treated as one on the body.
    case NONE:
    case BODY:
        return Present({{car.body, car.body1AdditionalPart, car.body2, car.body3},
                        car.body2All,
                        car.body3All,
                        {car.body2AdditionalPart, car.bedBody},
                        car.roofAll,
                        car.specialTuning,
                        car.archAll,
                        car.archAllBed,
                        car.coolers,
                        car.visors});
    case CHROME: return Present({car.chromeAll, car.aluminumAll});
    case GLASSES: return Present({{car.glass, car.additionalGlass, car.bedGlass}, car.glassAll});
    case DETAILS: return Present({car.texturedDetailsAll});
    case ACCESSORIES: return Under(car.accessoryGroupContent);
    case INTERIOR: return Under(car.interior);
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a stray
    // number.
    throw Error("The placement {} is out of range", static_cast<int>(placement));
}

} // namespace

CarSettings::Renderers DecalPlacementMap::GetBy(DecalPlacement placement) const {
    CarSettings::Renderers surfaces = Surfaces(*vehicle, placement);
    // A part also counts as hidden when one of its ancestors is. Each entry is dereferenced, so
    // the list must hold no nulls.
    std::erase_if(surfaces, [](const auto& surface) { return !surface->GetNode().IsActiveInHierarchy(); });
    return surfaces;
}

// The reference stays good while other placements are added, since std::map does not move its
// entries, but a later call for the same placement can shorten the list.
const CarSettings::Renderers& DecalPlacementMapCached::GetBy(DecalPlacement placement) {
    if (!cache.contains(placement))
        cache.emplace(placement, map.GetBy(placement));
    CarSettings::Renderers& surfaces = cache.at(placement);
    std::erase_if(surfaces, [](const auto& surface) { return !surface; });
    return surfaces;
}

CarSettings::Renderers DecalPlacementMapCached::GetAll() {
    // NONE is left out, as it would only repeat the meshes of BODY.
    return Present({GetBy(BODY), GetBy(CHROME), GetBy(GLASSES), GetBy(DETAILS), GetBy(ACCESSORIES), GetBy(INTERIOR)});
}

} // namespace game
