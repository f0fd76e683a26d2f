/*
 * Stands between the editing screens and the tuners that change the car: an action on the
 * selection passes to the tuner, and the change is reported to the tracker for the badges in the
 * lists. The group controller holds the selected group and hands out a part controller for it,
 * which works with the same tuner and tracker. Poses live in the models while they are edited, so
 * they are written to the records before the selection moves on. Without a selection the editing
 * calls do nothing.
 */
#include "game/decals/accessories/accessory_tuning_controllers.h"

namespace game {

void AccessoryTuningController::SelectAccessory(Part part) {
    // This has to come before the assignment, which drops the only pointer kept here to the old
    // part. A null `part` simply clears the selection.
    SaveCurrentAccessoryChanges();
    SelectedAccessory = std::move(part);
}

void AccessoryTuningController::SaveCurrentAccessoryChanges() {
    if (SelectedAccessory)
        SelectedAccessory->SaveCurrentPoses();
}

AccessoryTuningController::Part AccessoryTuningController::AddNewAccessory(int modelId) {
    Vec3 position;
    if (SelectedAccessory) {
        // The record can lag behind a model that was just dragged, so the pose is saved before the
        // position is read from it. Otherwise the new part would appear where the selected one
        // used to be.
        SelectedAccessory->SaveCurrentPoses();
        position = SelectedAccessory->data->position;
    }
    const Part part = PartTuner().AddAccessory(modelId, position, *group);
    // An unknown model leaves nothing to mark, and the null goes back to the caller.
    if (part)
        tracker->TrackNew(part);
    return part;
}

AccessoryTuningController::Part AccessoryTuningController::CloneSelected() {
    if (!SelectedAccessory)
        return nullptr;
    const Part copy = PartTuner().CreateAccessoryCopy(*SelectedAccessory, *group);
    if (copy) {
        PartTuner().painter->Repaint(*copy);
        tracker->TrackNew(copy);
    }
    return copy;
}

void AccessoryTuningController::ChangeMaterialOfSelectedAccessory(MaterialSlot slot) {
    if (!SelectedAccessory)
        return;
    PartTuner().ChangeMaterial(*SelectedAccessory, slot, *group);
    tracker->TrackModification(SelectedAccessory);
}

void AccessoryTuningController::MirrorSelected() {
    if (!SelectedAccessory)
        return;
    PartTuner().SwitchMirrorState(*SelectedAccessory, *group);
    tracker->TrackModification(SelectedAccessory);
}

void AccessoryTuningController::DeleteSelected() {
    if (!SelectedAccessory)
        return;
    // The tracker is told while the selection still points at the part. `std::exchange` then
    // clears the selection before `Delete` runs, and its temporary pointer keeps the part alive
    // until that call has returned.
    tracker->TrackRemoval(SelectedAccessory);
    PartTuner().Delete(*std::exchange(SelectedAccessory, nullptr), *group);
}

void AccessoryTuningController::RefreshMirrors() const {
    // Each part's record and own mirror image are brought up to date first, because the group's
    // image is taken last and should show them as they now stand.
    for (const Part& part : group->parts) {
        part->SaveCurrentPoses();
        part->UpdateMirrors();
    }
    group->InitMirrorState();
}

void AccessoryTuningController::UpdateMirrors() const {
    if (SelectedAccessory)
        SelectedAccessory->UpdateMirrors();
}

void AccessoryGroupTuningController::SelectGroup(Group group) {
    SaveCurrentAccessoryGroupChanges();
    SelectedGroup = std::move(group);
}

void AccessoryGroupTuningController::SaveCurrentAccessoryGroupChanges() const {
    if (SelectedGroup)
        SelectedGroup->Save();
}

AccessoryGroupTuningController::Group AccessoryGroupTuningController::AddNewGroup() {
    SaveCurrentAccessoryGroupChanges();
    SelectedGroup = tuner->CreateNewEmptyGroup();
    return SelectedGroup;
}

void AccessoryGroupTuningController::RemoveCurrentGroup() {
    if (!SelectedGroup)
        return;
    // Same order as in `DeleteSelected`: mark the group, clear the selection, then give the group
    // to the tuner.
    tracker->TrackRemoval(SelectedGroup);
    tuner->DeleteGroup(std::exchange(SelectedGroup, nullptr));
}

void AccessoryGroupTuningController::RenameCurrentGroup(std::string name) {
    if (!SelectedGroup)
        return;
    tracker->TrackModification(SelectedGroup);
    SelectedGroup->data->name = std::move(name);
}

void AccessoryGroupTuningController::AttachToBedCurrentGroup(bool attach) {
    if (!SelectedGroup || !CanAttachToBed())
        return;
    tuner->AttachToBed(*SelectedGroup, attach);
    tracker->TrackModification(SelectedGroup);
}

void AccessoryGroupTuningController::ToggleMirrorSelected() {
    if (!SelectedGroup)
        return;
    tuner->ToggleMirrorState(*SelectedGroup);
    tracker->TrackModification(SelectedGroup);
}

AccessoryGroupTuningController::Group AccessoryGroupTuningController::CopySelectedGroup() {
    if (!SelectedGroup)
        return nullptr;
    const Group copy = tuner->CopyGroup(*SelectedGroup);
    if (copy)
        tracker->TrackNew(copy);
    return copy;
}

std::shared_ptr<AccessoryTuningController> AccessoryGroupTuningController::GetSelectedGroupController() const {
    // Each call makes a new controller with no part selected. Its group is fixed for life, so
    // choosing another group later does not redirect it. Call it with a group selected, since the
    // part controller reads its group without a null check.
    return std::make_shared<AccessoryTuningController>(SelectedGroup, tracker, tuner);
}

void AccessoryGroupTuningController::UpdateMirror() const {
    if (SelectedGroup)
        SelectedGroup->mirrorGroup.UpdateMirror();
}

} // namespace game
