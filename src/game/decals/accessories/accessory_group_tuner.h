#pragma once

#include "game/decals/accessories/accessory_tuner.h"
#include "game/vehicle/records/car_tuning_data.h"

namespace game {

/// Puts a build's accessory groups on its car, and keeps the two in step through every edit.
class AccessoryGroupTuner {
public:
    using Group = std::shared_ptr<AccessoryGroupTransform>;

    /// `bedContent` may be none.
    AccessoryGroupTuner(std::shared_ptr<IVehiclePainter> painter, Node& content, Ref<Node> bedContent,
                        std::shared_ptr<CarTuningData> build)
        : accessoriesTuner{std::move(painter)}, content(content), bedContent(bedContent), build(std::move(build)) {}

    void SpawnAllGroups();
    void DestroyAllSpawnedGroups();
    /// Shows a record, without adding it to the build.
    Group CreateGroup(std::shared_ptr<AccessoryGroup> record);
    Group CreateNewEmptyGroup();
    std::string GetNextGroupName() const { return fmt::format("Group {0}", build->accessoryGroups.size()); }
    Group CopyGroup(AccessoryGroupTransform& group);
    /// One that the car already wears is installed as a copy.
    Group InstallExternalGroup(std::shared_ptr<AccessoryGroup> record);
    bool IsGroupInstalled(const AccessoryGroup& record) const;
    void DeleteGroup(Group group);

    bool CanAttachToBed() const { return static_cast<bool>(bedContent); }
    /// An error on a car without a bed.
    void AttachToBed(AccessoryGroupTransform& group, bool attach);
    void ToggleMirrorState(AccessoryGroupTransform& group);

    int PartsCount() const;
    /// It is the editors that keep to it.
    static int AccessoryPartsLimit();

    const AccessoryTuner accessoriesTuner;
    std::vector<Group> groups;

private:
    Group Install(std::shared_ptr<AccessoryGroup> record);
    Node& ParentFor(const AccessoryGroup& record) const;

    Ref<Node> content;
    Ref<Node> bedContent;
    std::shared_ptr<CarTuningData> build;
};

} // namespace game
