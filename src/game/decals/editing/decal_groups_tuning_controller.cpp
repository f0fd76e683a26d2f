/*
 * Edits a car's decal groups through the tuner that the car already holds, and reports each change
 * to a tracker. Selection and camera work together: choosing a group turns the camera to its
 * recorded side, and the camera's side decides where a new group goes. The editing calls do
 * nothing while no group is selected.
 */
#include "game/decals/editing/decal_groups_tuning_controller.h"

#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {

// The hider keeps a reference to the tuner's list, so `tuner` has to be declared before
// `decalHider`.
DecalGroupsTuningController::DecalGroupsTuningController(CarSettings& vehicle, Ref<GarageCameraManager> camera)
    : vehicle(vehicle),
      camera(std::move(camera)),
      tuner(vehicle.vehicleTuner->decalsTuner),
      decalHider(tuner->groups) {}

void DecalGroupsTuningController::SelectGroup(Group group) {
    selectedGroup = std::move(group);
    // A null group clears the selection and leaves the camera where it was.
    if (selectedGroup)
        ChangeSide(selectedGroup->data->side);
}

DecalGroupsTuningController::Group DecalGroupsTuningController::AddNewGroup() {
    const Group group = tuner->CreateNewEmptyGroup();
    if (SelectedInstallationSide() == DecalSide::NONE)
        ChangeSide(DecalSide::LEFT);
    // Read again, because the turn to the left may just have changed it. Without a camera it stays
    // NONE.
    group->data->side = SelectedInstallationSide();
    tracker->TrackNew(group);
    return group;
}

void DecalGroupsTuningController::RemoveSelectedGroup() {
    if (!selectedGroup)
        return;
    // Tracked first, because the exchange below empties `selectedGroup`.
    tracker->TrackRemoval(selectedGroup);
    tuner->Remove(std::exchange(selectedGroup, nullptr));
}

void DecalGroupsTuningController::RenameCurrentGroup(std::string name) {
    if (!selectedGroup)
        return;
    selectedGroup->SetName(std::move(name));
    tracker->TrackModification(selectedGroup);
}

void DecalGroupsTuningController::ToggleMirror(bool state) {
    if (!selectedGroup)
        return;
    selectedGroup->ChangeMirrorState(state);
    tracker->TrackModification(selectedGroup);
}

void DecalGroupsTuningController::AttachToBedSelectedGroup(bool attach) {
    if (!selectedGroup || !CanAttachToBed())
        return;
    tuner->AttachToBedGroup(*selectedGroup, attach);
    tracker->TrackModification(selectedGroup);
}

void DecalGroupsTuningController::ChangePlacementOfSelectedGroup(DecalPlacement placement) {
    if (!selectedGroup)
        return;
    tuner->ChangePlacement(*selectedGroup, placement);
    tracker->TrackModification(selectedGroup);
}

std::unique_ptr<DecalGroupTuningController> DecalGroupsTuningController::GetControllerOfGroup() {
    // The callback holds `this`, so this object must outlive its use. It moves whichever group is
    // selected when it runs, not the one selected now.
    return std::make_unique<DecalGroupTuningController>(
        selectedGroup, tuner, *vehicle, tracker, camera, decalHider, SelectedInstallationSide(),
        [this](DecalPlacement placement) { ChangePlacementOfSelectedGroup(placement); });
}

void DecalGroupsTuningController::ChangeSide(DecalSide side) {
    if (camera)
        camera->SetSide(side);
}

DecalSide DecalGroupsTuningController::SelectedInstallationSide() const {
    return camera ? camera->CurrentSide : DecalSide::NONE;
}

bool DecalGroupsTuningController::IsCameraSideSelected() const {
    const DecalSide side = SelectedInstallationSide();
    return side != DecalSide::NONE && side != DecalSide::CUSTOM;
}

} // namespace game
