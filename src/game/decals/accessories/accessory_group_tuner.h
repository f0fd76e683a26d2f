#pragma once

#include "game/decals/accessories/accessory_tuner.h"
#include "game/vehicle/records/car_tuning_data.h"

namespace game {

/// Puts a build's accessory groups on its car, and keeps the two in step through every edit. Once the groups have
/// been merged into meshes, as for a car in the city, it has none: every edit then does nothing, and the build keeps
/// its groups as they were.
class AccessoryGroupTuner {
public:
    using Group = std::shared_ptr<AccessoryGroupTransform>;

    /// `bedContent` may be none.
    AccessoryGroupTuner(std::shared_ptr<IVehiclePainter> painter, Node& content, Ref<Node> bedContent,
                        std::shared_ptr<CarTuningData> build)
        : accessoriesTuner{std::move(painter)}, content(content), bedContent(bedContent), build(std::move(build)) {}

    /// Whether its groups are on the car to be edited.
    bool IsEditable() const { return static_cast<bool>(content); }
    /// Where the groups stand on the car; none once they are gone.
    Ref<Node> Content() const { return content; }
    /// Gives up its groups to be merged into meshes, and hands over their parents: the bed's may be none.
    std::pair<Ref<Node>, Ref<Node>> LetGoOfGroups();

    void SpawnAllGroups();
    void DestroyAllSpawnedGroups();
    /// Shows a record, without adding it to the build. Each of these gives null when it is not editable.
    Group CreateGroup(std::shared_ptr<AccessoryGroup> record);
    Group CreateNewEmptyGroup();
    std::string GetNextGroupName() const { return fmt::format("Group {0}", build->accessoryGroups.size()); }
    Group CopyGroup(AccessoryGroupTransform& group);
    /// One that the car already wears is installed as a copy.
    Group InstallExternalGroup(std::shared_ptr<AccessoryGroup> record);
    bool IsGroupInstalled(const AccessoryGroup& record) const;
    void DeleteGroup(Group group);

    bool CanAttachToBed() const { return static_cast<bool>(bedContent); }
    /// An error on a car without a bed, unless the groups are gone.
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
