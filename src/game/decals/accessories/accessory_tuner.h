#pragma once

#include "game/core/records/build/accessory_group.h"
#include "game/decals/accessories/accessories_factory.h"
#include "game/decals/placed_group.h"

#include <functional>

namespace game {

class AccessoryGroupTransform : public PlacedGroup<AccessoryGroup> {
public:
    using PlacedGroup::PlacedGroup;

    /// Its own pose and those of its parts.
    void Save();
    /// The middle of what it shows, in the world; the origin once it is gone.
    Vec3 PivotPosition() const;
    int PartsCount() const { return static_cast<int>(parts.size()); }

    /// The middle of the bounds of every mesh shown under `object`, in the world, and their full size. Without a
    /// mesh it is where the object stands, and of no size.
    static Vec3 CalculateMeshesCentroid(const Node& object, Vec3& size);

    std::vector<std::shared_ptr<AccessoriesTransform>> parts;
};

/// The groups shown on a car, and how many parts they hold between them.
class AccessoryGroupList {
public:
    using Group = std::shared_ptr<AccessoryGroupTransform>;

    const std::vector<Group>& List() const { return list; }
    int PartsCount() const { return partsCount; }

    void Add(Group group);
    void Remove(const Group& group);
    void ClearAll();
    /// After a group has gained or lost parts.
    void RecalculatePartsCount();

private:
    std::vector<Group> list;
    int partsCount = 0;
};

/// Edits the parts within a group, in the scene and in the build alike; a group whose node is gone is left alone.
/// Each change is told to `OnGroupChangedCallback`.
struct AccessoryTuner {
    using Part = std::shared_ptr<AccessoriesTransform>;

    void CreateAccessoryParts(AccessoryGroupTransform& group) const;
    /// Posed, mirrored and painted, under `parent`. Null for an unknown model.
    Part CreateAccessoryPart(Node& parent, std::shared_ptr<AccessoriesData> partData) const;
    /// Null for an unknown model.
    Part AddAccessory(int id, Vec3 position, AccessoryGroupTransform& group) const;
    /// Lies right on the selected part.
    Part CreateAccessoryCopy(AccessoriesTransform& selectedAccessory, AccessoryGroupTransform& group) const;
    void SwitchMirrorState(AccessoriesTransform& acc, AccessoryGroupTransform& group) const;
    void ChangeMaterial(AccessoriesTransform& acc, MaterialSlot val, AccessoryGroupTransform& group) const;
    void Delete(AccessoriesTransform& acc, AccessoryGroupTransform& group) const;
    /// Its pose into its record.
    static void Save(AccessoriesTransform* acc);

    static std::string GenerateAID() { return NewGuid(); }
    int PartsLimit() const { return factory.AccessoryPartsLimit(); }

    AccessoriesFactory factory;
    std::shared_ptr<IVehiclePainter> painter;
    std::function<void(AccessoryGroupTransform&)> OnGroupChangedCallback;

private:
    Part Add(std::shared_ptr<AccessoriesData> record, AccessoryGroupTransform& group) const;
    void Changed(AccessoryGroupTransform& group) const;
};

} // namespace game
