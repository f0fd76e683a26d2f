/*
 * Edits the decals of one group on a car. A typical edit changes the decal or group, projects it
 * again or renews the group's mirror image, and then tells the tracker. The selection frame has to
 * be off the decal meanwhile, so the edits hold a FrameAside, which puts it back at the end.
 * SelectedSide decides the tools: CUSTOM gets the scene gizmo, another side the touch gizmo with a
 * 2D frame. LateUpdate polls the tool and passes a reported move on to OnSelectedMoved.
 */
#include "game/decals/editing/decal_group_tuning_controller.h"

#include "game/world/cameras/garage_camera_manager.h"
#include "game/world/gizmo/accessories_gizmos.h"

namespace game {
namespace {

constexpr float nudgeStep = 0.1f; ///< metres

} // namespace

/// Takes the selection frame out from under its decal for as long as it lives, since the group's mirror image is
/// taken from what stands under the group, and puts it back on the selected decal.
class DecalGroupTuningController::FrameAside {
public:
    explicit FrameAside(DecalGroupTuningController& owner) : owner(owner) {
        if (owner.selector)
            owner.selector->Deselect();
    }
    ~FrameAside() { owner.ShowSelector(); }
    // A copy would put the frame back a second time, and possibly too early.
    FrameAside(const FrameAside&) = delete;
    FrameAside& operator=(const FrameAside&) = delete;

private:
    DecalGroupTuningController& owner;
};

bool GizmosWrapper::UpdateGizmo(PivotWrapper* target) {
    const Ref<AccessoriesGizmos> gizmos = AccessoriesGizmos::ins;
    if (!target || !gizmos)
        return false;
    gizmos->SetTarget(*target->Transform, undoRedo);
    if (const Ref<GarageCameraManager> camera = GarageCameraManager::ins)
        camera->SetTuningTarget(*target->Transform);
    // A move counts once the gizmo has changed its target and is no longer transforming. A drag of
    // 30 frames gives false throughout, then a single true, since the flag is reset below.
    if (!gizmos->HasTargetTransformed || gizmos->IsTransforming())
        return false;
    gizmos->ResetHasTransformedFlag();
    return true;
}

void GizmosWrapper::RemoveTarget() {
    if (const Ref<AccessoriesGizmos> gizmos = AccessoriesGizmos::ins)
        gizmos->RemoveTarget();
    if (const Ref<GarageCameraManager> camera = GarageCameraManager::ins)
        camera->RemoveTuningTarget();
}

// The initialiser of vehiclePartsHider reads this->tuner because the parameter has been moved
// from. That relies on tuner being declared before it in the class.
DecalGroupTuningController::DecalGroupTuningController(DecalsTuner::Group group, std::shared_ptr<DecalsTuner> tuner,
                                                       CarSettings& vehicle,
                                                       std::shared_ptr<TrackableModificationManager> tracker,
                                                       Ref<GarageCameraManager> camera, DecalsHider decalsHider,
                                                       DecalSide selectedInstallationSide,
                                                       std::function<void(DecalPlacement)> onGroupPlacementChange)
    : group(std::move(group)),
      tuner(std::move(tuner)),
      vehicle(vehicle),
      tracker(std::move(tracker)),
      camera(std::move(camera)),
      decalsHider(std::move(decalsHider)),
      selectedInstallationSide(selectedInstallationSide),
      onGroupPlacementChange(std::move(onGroupPlacementChange)),
      vehiclePartsHider(this->tuner->placementMap) {
    // Nothing is selected yet, so the group's side chooses the first tool.
    InitGizmos();
}

// Removes only the frame. Saving the pose, letting go of the gizmo and showing the hidden parts
// are left to Exit, which has to be called before.
DecalGroupTuningController::~DecalGroupTuningController() {
    if (selector)
        selector->DestroySelf();
}

Bounds DecalGroupTuningController::VehicleBound() const {
    return vehicle->vehicleBound;
}

void DecalGroupTuningController::InitGizmos() {
    if (SelectedSide() == DecalSide::CUSTOM) {
        gizmos = std::make_unique<GizmosWrapper>(undoRedoSystem);
        selector = DecalSelector::Provide();
    } else {
        selector = DecalSelector2D::Provide();
        gizmos = std::make_unique<TouchGizmos>(undoRedoSystem, true);
    }
}

void DecalGroupTuningController::DeinitGizmos() {
    if (selector)
        selector->DestroySelf();
    if (gizmos)
        gizmos->RemoveTarget();
}

void DecalGroupTuningController::SelectDecal(Decal decal) {
    // The old decal's pose is written while selected still points to it.
    if (selected)
        selected->SaveCurrentPoses();
    if (selector)
        selector->Deselect();
    selected = std::move(decal);
    // From here SelectedSide speaks for the new decal, or for the group if the decal is null.
    if (camera && camera->CurrentSide != SelectedSide())
        camera->SetSide(SelectedSide());
    // Rebuilt at each selection, since the new decal may be CUSTOM where the old one was not, and
    // the two need different tools.
    DeinitGizmos();
    InitGizmos();
    if (selected) {
        SelectedWrapper.emplace(*selected->pivot);
        // Made after InitGizmos so that it works on the new frame. Its end is also what first puts
        // that frame on the decal.
        const FrameAside aside(*this);
        TryRenderSelectedDecal(true);
    } else {
        selector->HideSelector();
        SelectedWrapper.reset();
        gizmos->RemoveTarget();
    }
}

void DecalGroupTuningController::ShowSelector() {
    // The frame may have gone with the screen; this runs when a frame is put aside, also while an error unwinds.
    if (selector && selected && selected->pivot)
        selector->SelectDecal(selected->pivot, selected->PivotPosition());
}

DecalGroupTuningController::Decal DecalGroupTuningController::AddDecalByID(int id) {
    const FrameAside aside(*this);
    const Decal decal = tuner->AddNewDecal(id, *group, selected.get());
    // With a selected decal on a fixed side, the new one keeps the place that the tuner gave it.
    if (!selected || IsCustomTransformEnabled())
        PlaceByVehicleBounds(*decal);
    tracker->TrackNew(decal);
    tracker->TrackModification(group);
    return decal;
}

void DecalGroupTuningController::PlaceByVehicleBounds(DecalTransform& decal) const {
    const Bounds bounds = VehicleBound();
    const Vec3 c = bounds.Center();
    const Vec3 e = bounds.Extents();
    // With half extents of 1, 0.7 and 2.4 the inset is 1.6: LEFT stands at c.x + 0.6, RIGHT at c.x
    // - 0.6 and TOP at c.y - 0.9. The pivot crosses the centre whenever the inset exceeds the half
    // extent on its axis. FRONT and BACK do not use it and stand 0.8 from the centre.
    const float inset = 2 * e.z / 3;
    Node& pivot = *decal.pivot;
    using enum DecalSide;
    switch (selectedInstallationSide) {
    case LEFT:
        pivot.SetPosition({c.x - (e.x - inset), c.y, c.z});
        pivot.SetLocalEulerAngles({0, 180, 0});
        break;
    case RIGHT:
        pivot.SetPosition({c.x + (e.x - inset), c.y, c.z});
        pivot.SetLocalEulerAngles({0, 0, 0});
        break;
    case TOP:
        pivot.SetPosition({c.x, c.y + (e.y - inset), c.z});
        pivot.SetLocalEulerAngles({0, 0, 90});
        break;
    case FRONT:
        pivot.SetPosition({c.x, c.y, c.z + e.z / 3});
        pivot.SetLocalEulerAngles({0, -90, 0});
        // Adds to the scale already there: a z of 1 becomes 3, and placing the same decal twice
        // would add twice.
        pivot.SetLocalScale(pivot.LocalScale() + Vec3(0, 0, 2));
        break;
    case BACK:
        pivot.SetPosition({c.x, c.y, c.z - e.z / 3});
        pivot.SetLocalEulerAngles({0, 90, 0});
        break;
    // CUSTOM starts at the centre of the box and keeps its rotation.
    default: pivot.SetPosition(c);
    }
}

DecalGroupTuningController::Decal DecalGroupTuningController::CopySelectedDecal() {
    const FrameAside aside(*this);
    // Needs a selected decal, and leaves the selection on the original.
    const Decal copy = tuner->Copy(*selected, *group);
    tracker->TrackNew(copy);
    return copy;
}

void DecalGroupTuningController::DeleteSelected() {
    // The frame is taken off for good here, as no decal is selected afterwards.
    selector->Deselect();
    // Told while selected still holds the decal, which is let go below.
    tracker->TrackRemoval(selected);
    tuner->Remove(*selected, *group);
    selected = nullptr;
    SelectedWrapper.reset();
}

void DecalGroupTuningController::MirrorSelected() {
    const FrameAside aside(*this);
    group->ChangeMirrorState(!group->data->isMirrored);
    tracker->TrackModification(group);
}

void DecalGroupTuningController::ToggleAttachToBed() {
    const FrameAside aside(*this);
    tuner->AttachToBedGroup(*group, !group->data->attachToBed);
    tracker->TrackModification(group);
}

void DecalGroupTuningController::OnColorChange(Color color) {
    if (!selected)
        return;
    const FrameAside aside(*this);
    selected->ChangeDecalColor(color);
    // The mirror image is taken from the decals, so it is renewed after the colour has changed;
    // the other way round it would show the old one.
    group->InitMirrorState();
    tracker->TrackModification(selected);
}

void DecalGroupTuningController::OnChangeOrder(bool isLayerUp) {
    if (!selected)
        return;
    const FrameAside aside(*this);
    selected->ChangeOrderLayer(isLayerUp);
    group->InitMirrorState();
    tracker->TrackModification(selected);
}

void DecalGroupTuningController::ChangeGroupPlacement(DecalPlacement placement) {
    const FrameAside aside(*this);
    // Uses the placement passed in, not the one in the group's data, which this method does not
    // write itself.
    vehiclePartsHider.ShowAffectedOnly(placement, isShowAffectPartsOnly);
    decalsHider.ShowOnly(*group, isShowAffectPartsOnly);
    if (onGroupPlacementChange)
        onGroupPlacementChange(placement);
    tracker->TrackModification(group);
}

void DecalGroupTuningController::ShowAffectPartsOnly(bool show) {
    isShowAffectPartsOnly = show;
    vehiclePartsHider.ShowAffectedOnly(group->data->placement, show);
    decalsHider.ShowOnly(*group, show);
}

void DecalGroupTuningController::ToggleCustomTransform() {
    if (!selected)
        return;
    DecalSide& side = selected->data->decalSide;
    // Leaving CUSTOM returns to the group's side. If that is CUSTOM as well, nothing changes.
    side = side == DecalSide::CUSTOM ? group->data->side : DecalSide::CUSTOM;
}

void DecalGroupTuningController::OnChangeSomething() {
    const FrameAside aside(*this);
    // A step may move a decal that is no longer selected: it must reach the build as it is seen.
    for (const Decal& decal : group->decals) {
        if (!decal->pivot || decal == selected)
            continue;
        // A copy, because SaveCurrentPoses overwrites the data. Comparing the two shows whether
        // the step moved this decal; one that stayed put is not projected again.
        const DecalData before = *decal->data;
        decal->SaveCurrentPoses();
        if (before.position != decal->data->position || before.rotation != decal->data->rotation ||
            before.scale != decal->data->scale)
            TryRenderDecal(*decal);
    }
    // Forced, because forceDecalRender only tells whether the last LateUpdate saw a move by the
    // tool.
    TryRenderSelectedDecal(true);
    // The pose was changed from outside the tool, so the wrapper's cached transform is brought up
    // to date.
    if (SelectedWrapper)
        SelectedWrapper->CacheTransform();
}

void DecalGroupTuningController::SaveCurrentAccessoryChanges() {
    if (selected)
        selected->SaveCurrentPoses();
}

void DecalGroupTuningController::LateUpdate() {
    if (!selected || !SelectedWrapper)
        return;
    // Set anew on each pass here, so it holds true only until the next one.
    forceDecalRender = gizmos->UpdateGizmo(&*SelectedWrapper);
    if (forceDecalRender)
        OnSelectedMoved();
}

void DecalGroupTuningController::OnSelectedMoved() {
    const FrameAside aside(*this);
    TryRenderDecal(*selected);
    tracker->TrackModification(selected);
}

// A move of (2, 0) shifts the decal by 0.2 metres; a turn of 0 and a grow of 1 leave rotation and
// size alone. The change is rendered and tracked at once, without waiting for LateUpdate.
void DecalGroupTuningController::NudgeSelected(Vec2 move, float turn, float grow) {
    if (!selected)
        return;
    // As a pinch does: the depth of the projector stays.
    TouchGizmos::Nudge(*undoRedoSystem, *selected->pivot, move * nudgeStep, turn, {1, grow, grow});
    if (SelectedWrapper)
        SelectedWrapper->CacheTransform();
    OnSelectedMoved();
}

void DecalGroupTuningController::TryRenderDecal(DecalTransform& decal) {
    // The projection goes first, so that the mirror image is taken from the new one.
    tuner->ForceRenderDecal(*group, decal);
    group->InitMirrorState();
}

void DecalGroupTuningController::TryRenderSelectedDecal(bool force) {
    if (selected && (force || forceDecalRender))
        TryRenderDecal(*selected);
}

void DecalGroupTuningController::Exit() {
    // The pose is stored before the tools are taken away and the rest of the car is shown.
    SaveCurrentAccessoryChanges();
    DeinitGizmos();
    vehiclePartsHider.ShowAll();
    decalsHider.ShowAll();
}

} // namespace game
