#pragma once

#include "game/decals/accessories/base_part_transform.h"
#include "game/decals/placed_group.h"
#include "game/decals/records/accessory_group.h"

namespace game {

class AccessoryGroupTransform : public PlacedGroup<AccessoryGroup> {
public:
    using PlacedGroup::PlacedGroup;

    /// Its own pose and those of its parts.
    void Save();
    /// The middle of what it shows, in the world; the origin once it is gone.
    Vec3 PivotPosition() const;

    std::vector<std::shared_ptr<AccessoriesTransform>> parts;
};

/// Edits the parts within a group, in the scene and in the build alike; a group whose node is gone is left alone.
struct AccessoryTuner {
    using Part = std::shared_ptr<AccessoriesTransform>;

    void CreateAccessoryParts(AccessoryGroupTransform& group) const;
    /// Null for an unknown model.
    Part AddAccessory(int id, Vec3 position, AccessoryGroupTransform& group) const;
    Part CreateAccessoryCopy(AccessoriesTransform& selected, AccessoryGroupTransform& group) const;
    void SwitchMirrorState(AccessoriesTransform& part, AccessoryGroupTransform& group) const;
    void ChangeMaterial(AccessoriesTransform& part, MaterialSlot slot, AccessoryGroupTransform& group) const;
    void Delete(AccessoriesTransform& part, AccessoryGroupTransform& group) const;

    std::shared_ptr<IVehiclePainter> painter;

private:
    Part Add(std::shared_ptr<AccessoriesData> record, AccessoryGroupTransform& group) const;
};

} // namespace game
