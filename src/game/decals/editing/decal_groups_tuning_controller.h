#pragma once

#include "game/decals/editing/decal_group_tuning_controller.h"

namespace game {

/// The car's decal groups as the groups screen works on them: chosen, added on a side, removed, renamed, mirrored,
/// put on the bed and moved to other surfaces. It hands the chosen group to a controller of its own for editing.
/// One lives from the opening of the groups screen until the player goes back to the tuning menu, and the two decal
/// screens pass it to each other.
class DecalGroupsTuningController {
public:
    using Group = DecalsTuner::Group;

    DecalGroupsTuningController(CarSettings& vehicle, Ref<GarageCameraManager> camera);

    /// The camera turns to the group's side.
    void SelectGroup(Group group);
    /// On the camera's side, or on the left when it shows none. It is not selected.
    Group AddNewGroup();
    void RemoveSelectedGroup();
    void RenameCurrentGroup(std::string name);
    void ToggleMirror(bool state);
    void AttachToBedSelectedGroup(bool attach);
    void ChangePlacementOfSelectedGroup(DecalPlacement placement);
    /// For the selected group.
    std::unique_ptr<DecalGroupTuningController> GetControllerOfGroup();
    void ChangeSide(DecalSide side);
    void Exit() {}

    const Group& SelectedGroup() const { return selectedGroup; }
    const std::vector<Group>& DecalGroups() const { return tuner->groups; }
    bool IsAnyGroupSelect() const { return static_cast<bool>(selectedGroup); }
    DecalSide SelectedInstallationSide() const;
    bool IsCameraSideSelected() const;
    int InstalledDecalsCount() const { return tuner->InstalledDecalsCount(); }
    int DecalsLimit() const { return DecalsTuner::DecalsCountLimit(); }
    bool CanAttachToBed() const { return tuner->CanAttachToBed(); }
    DecalsTuner& Tuner() const { return *tuner; }
    const std::shared_ptr<TrackableModificationManager>& Tracker() const { return tracker; }

private:
    Ref<CarSettings> vehicle;
    Ref<GarageCameraManager> camera;
    std::shared_ptr<DecalsTuner> tuner;
    DecalsHider decalHider;
    std::shared_ptr<TrackableModificationManager> tracker = std::make_shared<TrackableModificationManager>();
    Group selectedGroup;
};

} // namespace game
