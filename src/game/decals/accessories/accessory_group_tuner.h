#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/decals/accessories/accessory_tuner.h"

namespace game {

/// Puts a build's accessory groups on its car, and keeps the two in step through every edit. Once the groups have
/// been merged into meshes, as for a car in the city, it has none: every edit then does nothing, and the build keeps
/// its groups as they were.
class AccessoryGroupTuner {
public:
    using Group = std::shared_ptr<AccessoryGroupTransform>;

    /// `accGroupsBedParent` may be none.
    AccessoryGroupTuner(AccessoriesFactory accessoriesFactory, std::shared_ptr<IVehiclePainter> vehicleTunerPainter,
                        Node& accGroupsParent, Ref<Node> accGroupsBedParent, std::shared_ptr<CarTuningData> build);

    /// Whether its groups are on the car to be edited.
    bool IsEditable() const { return static_cast<bool>(accGroupsParent); }
    /// Where the groups stand on the car, and those on the bed; none once they are gone.
    Ref<Node> Content() const { return accGroupsParent; }
    Ref<Node> BedContent() const { return accGroupsBedParent; }
    /// Gives up its groups to be merged into meshes, and hands over their parents: the bed's may be none.
    std::pair<Ref<Node>, Ref<Node>> LetGoOfGroups();

    void SpawnAllGroups();
    void DestroyAllSpawnedGroups();
    /// Shows a record, without adding it to the build. Each of these gives null when it is not editable.
    Group CreateGroup(std::shared_ptr<AccessoryGroup> groupData);
    Group CreateNewEmptyGroup();
    static std::string GenerateNewGroupID() { return NewGuid(); }
    std::string GetNextGroupName() const { return fmt::format("Group {0}", build->accessoryGroups.size()); }
    void AddGroupToVehicleData(std::shared_ptr<AccessoryGroup> group) { build->accessoryGroups.push_back(group); }
    void RemoveGroupFromVehicleData(const AccessoryGroupTransform& group) {
        std::erase(build->accessoryGroups, group.data);
    }
    /// Its pose and its parts' poses into their records.
    static void Save(AccessoryGroupTransform* group);
    Group CopyGroup(AccessoryGroupTransform& group);
    /// One that the car already wears is installed as a copy, and `isCopy` says so.
    Group InstallExternalGroup(std::shared_ptr<AccessoryGroup> group, bool& isCopy);
    bool IsGroupInstalled(const AccessoryGroup& group) const;
    /// Marks the record bought when the build holds one of its id.
    void UpdateBuyedStatus(AccessoryGroup& group) const;
    void DeleteGroup(Group group);

    bool CanAttachToBed() const { return static_cast<bool>(accGroupsBedParent); }
    /// An error on a car without a bed, unless the groups are gone.
    void AttachToBed(AccessoryGroupTransform& group, bool attach);
    void ToggleMirrorState(AccessoryGroupTransform& group);

    int PartsCount() const { return groups.PartsCount(); }
    /// It is the editors that keep to it.
    int AccessoryPartsLimit() const { return accessoriesTuner.PartsLimit(); }

    /// Edits the parts within the groups, and tells this tuner of each change.
    const AccessoryTuner& AccessoriesTuner() const { return accessoriesTuner; }

    AccessoryGroupList groups;

private:
    Group Install(std::shared_ptr<AccessoryGroup> record);
    Node& ParentFor(const AccessoryGroup& record) const;
    void OnGroupChangedAction(AccessoryGroupTransform& group);

    const AccessoryTuner accessoriesTuner;
    Ref<Node> accGroupsParent;
    Ref<Node> accGroupsBedParent;
    std::shared_ptr<CarTuningData> build;
};

} // namespace game
