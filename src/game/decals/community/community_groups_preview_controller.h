#pragma once

#include "game/decals/accessories/accessory_group_tuner.h"
#include "game/decals/community/community_accessory_group.h"

namespace game {

class TuningContext;

/// Shows one published group on a node of its own, where the car's groups stand, without touching the car's build.
class CommunityAccessoryGroupTuner {
public:
    /// At the pose of `positionOfAccGroupContent`, in the scene beside the car rather than on it.
    static std::shared_ptr<CommunityAccessoryGroupTuner> New(Node& positionOfAccGroupContent,
                                                             std::shared_ptr<IVehiclePainter> painter);
    ~CommunityAccessoryGroupTuner();

    /// Replaces the group shown before. Gives the middle of what it shows.
    Vec3 PreviewOneGroup(std::shared_ptr<AccessoryGroup> groupValue);
    void DestroyPreview();

    AccessoryGroupTuner::Group currentPreviewGroup;

private:
    CommunityAccessoryGroupTuner(Node& holder, std::shared_ptr<IVehiclePainter> painter);

    Ref<Node> holder;
    AccessoryGroupTuner tuner;
};

/// What the community browser and the group info widget work with during one visit to the studio: the searches,
/// which share one filter, the group shown beside the car, installing it, and publishing and removing the player's
/// own groups.
class CommunityGroupsPreviewController final : public Object {
public:
    CommunityGroupsPreviewController(Ref<TuningContext> tuningContext,
                                     std::shared_ptr<CommunityAccessoryGroupTuner> previewGroupSpawner);
    ~CommunityGroupsPreviewController() override;

    using List = std::shared_ptr<CommunityAccessoryGroupList>;
    using Container = std::shared_ptr<CommunityAccessoryGroup>;

    bool IsAnyGroupSelected() const { return SelectedGroup != nullptr; }
    std::string ValueOfFilterByName() const { return filter->Name.value_or(""); }

    // Each search but the one by name starts from an empty filter; that one keeps the criteria of the one before.
    Task<List> FindLastModified();
    Task<List> FindMostInstalled();
    Task<List> FindByUser(UID uid);
    Task<List> FindByClub(std::string clubId);
    Task<List> FindByVehicle(std::string vehicleReference);
    Task<List> FindByName(std::string text);

    void CreatePreviewGroup(Container group);
    void Exit();
    bool IsMyGroup(const CommunityAccessoryGroup& group) const;
    bool IsGroupInstalled(const CommunityAccessoryGroup& group) const;
    /// False when nothing went onto the car, or only a copy of a group that it already wears; only the first
    /// install of a group is counted.
    Task<bool> InstallCurrentGroupOnVehicle();
    /// Only the player's own; nothing is asked of the server for anybody else's.
    Task<bool> TryRemoveSelectedGroup();

    /// The stored container of one of the player's groups, or a new one that has not been sent anywhere.
    Task<Container> Load(std::shared_ptr<AccessoryGroup> group);
    /// With false, the container that came in: a copy is never sent, and a failed request keeps what was there.
    Task<std::pair<Container, bool>> Save(Container groupData, std::shared_ptr<AccessoryGroup> updatedGroupData);

    // While the car is hidden the camera orbits the previewed group.
    bool IsVehicleVisible() const;
    void SetVehicleVisible(bool visible);
    void SetCameraFocus(Vec3 position);
    void UpdateCameraFocus() { SetCameraFocus(cameraFakeTarget ? cameraFakeTarget->Position() : Vec3()); }

    Container SelectedGroup;

private:
    Task<List> FindWithFilter();

    std::shared_ptr<CommunityAccessoryGroupTuner> controller;
    Ref<TuningContext> ctx;
    std::shared_ptr<CommunityAccessoryGroupsFilter> filter = std::make_shared<CommunityAccessoryGroupsFilter>();
    std::shared_ptr<CommunityGroupService> service = Services::Get<CommunityGroupService>();
    Ref<Node> cameraFakeTarget;
};

} // namespace game
