#pragma once

#include "game/decals/placed/decals_tuner.h"

namespace game {

/// Shows one group's decals alone while it is edited, or every group's.
class DecalsHider {
public:
    explicit DecalsHider(const std::vector<DecalsTuner::Group>& decals) : decals(decals) {}

    void ShowOnly(const DecalGroupTransform& group, bool onlyThis) const;
    void ShowAll() const;

private:
    const std::vector<DecalsTuner::Group>& decals; ///< the tuner's live list
};

/// Shows only the car's meshes that a group is projected onto, or all of them. It knows the meshes that were shown
/// when the car's placement map first listed them.
class VehiclePartsHider {
public:
    explicit VehiclePartsHider(DecalPlacementMapCached& map) : map(map), allParts(map.GetAll()) {}

    void ShowAffectedOnly(DecalPlacement placement);
    void ShowAffectedOnly(DecalPlacement placement, bool onlyAffected);
    void HideAllParts(bool hide) const;
    void ShowAll() const { HideAllParts(false); }

private:
    DecalPlacementMapCached& map;
    CarSettings::Renderers allParts;
};

} // namespace game
