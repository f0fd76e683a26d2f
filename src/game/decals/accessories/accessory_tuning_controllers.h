#pragma once

#include "game/decals/accessories/accessory_group_tuner.h"

namespace game {

/// Edits the parts of one group for the group edit screen, and marks each change for its list. It does not keep to
/// the car's limit of parts: the screens check that before they ask.
class AccessoryTuningController {
public:
    using Part = AccessoryTuner::Part;

    AccessoryTuningController(std::shared_ptr<AccessoryGroupTransform> group,
                              std::shared_ptr<TrackableModificationManager> tracker,
                              std::shared_ptr<AccessoryGroupTuner> tuner)
        : group(std::move(group)), tracker(std::move(tracker)), tuner(std::move(tuner)) {}

    const std::vector<Part>& AllAccessories() const { return group->parts; }
    bool IsAnyAccessorySelected() const { return SelectedAccessory != nullptr; }

    /// Keeps where the one selected before was put.
    void SelectAccessory(Part part);
    void SaveCurrentAccessoryChanges();
    /// On the selected part, or at the group's origin; the selection stays. Null for an unknown model.
    Part AddNewAccessory(int modelId);
    /// Null without a selection.
    Part CloneSelected();
    void ChangeMaterialOfSelectedAccessory(MaterialSlot slot);
    void MirrorSelected();
    void DeleteSelected();
    /// The group's mirror image is a snapshot, so it is taken again after a part has moved.
    void RefreshMirrors() const;
    void Exit() { SaveCurrentAccessoryChanges(); }
    /// Every physics step: the selected part's own mirror image follows it.
    void UpdateMirrors() const;

    const std::shared_ptr<AccessoryGroupTransform> group;
    Part SelectedAccessory;

private:
    const AccessoryTuner& PartTuner() const { return tuner->AccessoriesTuner(); }

    std::shared_ptr<TrackableModificationManager> tracker;
    std::shared_ptr<AccessoryGroupTuner> tuner;
};

/// Edits the car's accessory groups for the groups screen, and marks each change for its lists.
class AccessoryGroupTuningController {
public:
    using Group = AccessoryGroupTuner::Group;

    AccessoryGroupTuningController(std::shared_ptr<AccessoryGroupTuner> tuner,
                                   std::shared_ptr<TrackableModificationManager> tracker)
        : tuner(std::move(tuner)), tracker(std::move(tracker)) {}

    const std::vector<Group>& GroupList() const { return tuner->groups.List(); }
    int AccessoryPartsLimit() const { return tuner->AccessoryPartsLimit(); }
    int AccessoryPartsCount() const { return tuner->PartsCount(); }
    bool IsAccessoriesLimitReached() const { return AccessoryPartsCount() >= AccessoryPartsLimit(); }
    bool IsAddNewGroupAllowed() const { return !IsAccessoriesLimitReached(); }
    bool IsAnyGroupSelect() const { return SelectedGroup != nullptr; }
    bool CanAttachToBed() const { return tuner->CanAttachToBed(); }
    bool IsGroupAttachedToBed() const { return SelectedGroup && SelectedGroup->data->attachToBed; }

    void SelectGroup(Group group);
    void SaveCurrentAccessoryGroupChanges() const;
    Group AddNewGroup();
    void RemoveCurrentGroup();
    void RenameCurrentGroup(std::string name);
    /// Nothing on a car without a bed.
    void AttachToBedCurrentGroup(bool attach);
    void ToggleMirrorSelected();
    /// The copy is new; the selection stays on the group that was copied.
    Group CopySelectedGroup();
    /// For the group selected now.
    std::shared_ptr<AccessoryTuningController> GetSelectedGroupController() const;
    void Exit() const { SaveCurrentAccessoryGroupChanges(); }
    /// Every physics step: the selected group's mirror image follows it.
    void UpdateMirror() const;

    Group SelectedGroup;

private:
    std::shared_ptr<AccessoryGroupTuner> tuner;
    std::shared_ptr<TrackableModificationManager> tracker;
};

} // namespace game
