#pragma once

#include "game/decals/editing/decal_hiders.h"
#include "game/decals/editing/decal_selector.h"
#include "game/decals/editing/touch_gizmos.h"

namespace game {

class GarageCameraManager;

/// The placing tool of the garage behind the decal editors' manipulator, for decals placed freely: it follows the
/// selected decal, the orbit camera turns around it, and a finished drag counts as a change.
class GizmosWrapper final : public IGizmos {
public:
    explicit GizmosWrapper(std::shared_ptr<UndoRedoSystem> undoRedo) : undoRedo(std::move(undoRedo)) {}

    bool UpdateGizmo(PivotWrapper* target) override;
    /// Also empties the history that was handed over with the target, and gives the camera back its garage view.
    void RemoveTarget() override;

private:
    std::shared_ptr<UndoRedoSystem> undoRedo;
};

/// The decals of one group as the group editor works on them: chosen, added from the catalogue, copied, deleted,
/// recoloured, reordered, moved with a manipulator, and shown alone with the meshes they lie on. Every edit is in
/// the build at once and marked in the shared tracker for the lists' badges; moves can be undone. One lives for one
/// opening of the editor.
class DecalGroupTuningController {
public:
    using Decal = std::shared_ptr<DecalTransform>;

    DecalGroupTuningController(DecalsTuner::Group group, std::shared_ptr<DecalsTuner> tuner, CarSettings& vehicle,
                               std::shared_ptr<TrackableModificationManager> tracker, Ref<GarageCameraManager> camera,
                               DecalsHider decalsHider, DecalSide selectedInstallationSide,
                               std::function<void(DecalPlacement)> onGroupPlacementChange);
    ~DecalGroupTuningController();
    DecalGroupTuningController(const DecalGroupTuningController&) = delete;
    DecalGroupTuningController& operator=(const DecalGroupTuningController&) = delete;

    void SelectDecal(Decal decal);
    /// Not rendered until it is selected.
    Decal AddDecalByID(int id);
    /// Of the selected one.
    Decal CopySelectedDecal();
    void DeleteSelected();
    /// The whole group's.
    void MirrorSelected();
    void ToggleAttachToBed();
    void OnColorChange(Color color);
    void OnChangeOrder(bool isLayerUp);
    void ChangeGroupPlacement(DecalPlacement placement);
    void ShowAffectPartsOnly(bool show);
    /// Between free placing and the group's side. Pose, camera and manipulator follow at the next selection.
    void ToggleCustomTransform();
    /// Moves the selected decal across the view by steps, turns it by degrees anticlockwise as seen and grows it by a
    /// factor: for keys and gamepads, which have no fingers. Each call is one step of the history.
    void NudgeSelected(Vec2 move, float turn, float grow);
    /// After each undo or redo.
    void OnChangeSomething();
    void SaveCurrentAccessoryChanges();
    /// Once a frame while the editor is shown, after the frame's other updates.
    void LateUpdate();
    /// Writes the selected decal's pose and shows the whole car again.
    void Exit();

    const std::vector<Decal>& AllDecals() const { return group->decals; }
    const Decal& Selected() const { return selected; }
    bool IsAnySelected() const { return static_cast<bool>(selected); }
    int DecalsLimit() const { return DecalsTuner::DecalsCountLimit(); }
    int InstalledDecalsCount() const { return tuner->InstalledDecalsCount(); }
    bool IsDecalsLimitReached() const { return InstalledDecalsCount() >= DecalsLimit(); }
    Bounds VehicleBound() const;
    DecalPlacement PlacementOfGroup() const { return group->data->placement; }
    DecalSide SelectedSide() const { return selected ? selected->data->decalSide : group->data->side; }
    bool IsCustomTransformEnabled() const { return SelectedSide() == DecalSide::CUSTOM; }
    bool IsDecalGroupMirrored() const { return group->IsMirrored(); }
    bool IsDecalGroupAttachedToBed() const { return group->data->attachToBed; }
    bool CanDecalGroupAttachedToBed() const { return tuner->CanAttachToBed(); }
    bool IsShowAffectPartsOnly() const { return isShowAffectPartsOnly; }
    const DecalsTuner::Group& Group() const { return group; }

    /// The edit screen's undo and redo work on it; it holds only moves.
    const std::shared_ptr<UndoRedoSystem> undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    std::optional<PivotWrapper> SelectedWrapper;

private:
    class FrameAside;

    void InitGizmos();
    void DeinitGizmos();
    void PlaceByVehicleBounds(DecalTransform& decal) const;
    /// Projects it onto the group's meshes, and takes a new mirror image of the group.
    void TryRenderDecal(DecalTransform& decal);
    void TryRenderSelectedDecal(bool force);
    /// After the selected decal has been moved.
    void OnSelectedMoved();
    void ShowSelector();

    const DecalsTuner::Group group;
    std::shared_ptr<DecalsTuner> tuner;
    Ref<CarSettings> vehicle;
    std::shared_ptr<TrackableModificationManager> tracker;
    Ref<GarageCameraManager> camera;
    DecalsHider decalsHider;
    const DecalSide selectedInstallationSide;
    std::function<void(DecalPlacement)> onGroupPlacementChange;
    VehiclePartsHider vehiclePartsHider;
    Ref<DecalSelector> selector;
    std::unique_ptr<IGizmos> gizmos;
    Decal selected;
    bool forceDecalRender = false;
    bool isShowAffectPartsOnly = false;
};

} // namespace game
