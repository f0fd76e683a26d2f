/*
 * Switches decal groups and car meshes on or off, so that one group or the surfaces under it can
 * be seen alone.
 */
#include "game/decals/editing/decal_hiders.h"

namespace game {

void DecalsHider::ShowOnly(const DecalGroupTransform& group, bool onlyThis) const {
    if (!onlyThis) {
        ShowAll();
        return;
    }
    // Compared by address: the group must be the very object in the list, as a copy would hide
    // them all.
    for (const auto& other : decals)
        other.get() == &group ? other->ShowDecals() : other->HideDecals();
}

void DecalsHider::ShowAll() const {
    for (const auto& group : decals)
        group->ShowDecals();
}

void VehiclePartsHider::ShowAffectedOnly(DecalPlacement placement) {
    // Hidden first, or this would undo the showing below.
    HideAllParts(true);
    for (const CarSettings::Renderer& part : map.GetBy(placement))
        part->SetEnabled(true);
}

void VehiclePartsHider::ShowAffectedOnly(DecalPlacement placement, bool onlyAffected) {
    onlyAffected ? ShowAffectedOnly(placement) : ShowAll();
}

void VehiclePartsHider::HideAllParts(bool hide) const {
    for (const CarSettings::Renderer& part : allParts)
        if (part)
            part->SetEnabled(!hide);
}

} // namespace game
