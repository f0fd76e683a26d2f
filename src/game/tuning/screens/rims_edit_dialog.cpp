/*
 * Edits one custom rim by itself: the car is hidden, the camera orbits the rim, and its parts are
 * listed, chosen, moved, copied and removed. The manager passed to OnOpen holds the rim's data and
 * its scene, and the rows are rebuilt from that data when parts or the base change. Choosing a
 * part runs through its row, which saves poses, selects the part in the manager and aims the gizmo
 * at it. OnOpen must come first, as it sets the manager and the undo history; OnDialogClose brings
 * the car back. A catalogue pop-up supplies the id of a part to add.
 */
#include "game/tuning/screens/rims_edit_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/tuning/rims/rims_db.h"
#include "game/tuning/screens/rims_dialog.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/undo/pose_actions.h"
#include "game/ui/undo/undo_redo_system.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"
#include "wire/rims/search_rims.h"

namespace game {
namespace {

constexpr char rimPartsTag[] = "Rim parts";
/// Rim parts face along +X; their rows see that face from a little to the side and above.
constexpr ModelPictures::Side partSide{.yaw = -110, .pitch = 16};

// An id that the database lacks still gets a name, so a rim with such a part can be listed.
std::string PartName(int id) {
    const AccessorySettings* asset = DB::Get<AccessoriesDB>().GetAccessoryAsset(id);
    return asset ? asset->model->Data().root.name : fmt::format("Unknown part {}", id);
}

/// The bases to step through: the plain one, then the game's rims.
std::vector<std::string> Bases() {
    // The plain base is the id that a default RimData carries. It makes the list at least one
    // long, so stepping through it can index without a test for empty.
    std::vector<std::string> bases{RimData().rimBaseID};
    for (const IDAndIndex& rim : DB::Get<RimsDB>().AssetsList())
        bases.push_back(rim.id);
    return bases;
}

// Only an index above 0 counts as one of the game's rims; anything else reads as plain.
std::string BaseName(const std::string& id) {
    const IDAndIndex rim = RimsDB::GetIndex(id);
    return rim.index > 0 ? fmt::format("Rim {}", rim.index) : "Plain";
}

/// The orbit close around the rim, which is far smaller than the car that it is made for.
void FrameRim(Node& target) {
    if (!GarageCameraManager::ins)
        return;
    GarageCameraManager::ins->SetTuningTarget(target);
    if (const Ref<GarageCameraOrbit> orbit = GarageCameraManager::ins->GetNode().GetComponent<GarageCameraOrbit>()) {
        // The limits of 0.5 to 3 are set before the starting distance, and 0.95 lies within them.
        orbit->SetPressetData(
            {.targetCenterOffset = {}, .distanceRestrictions = {0.5f, 3}, .cameraMovingType = CameraMovingType::ORBIT});
        orbit->currentDistance = 0.95f;
    }
}

} // namespace

void RimsPartsScrollItemView::Init(std::shared_ptr<RimsPartData> record, Callback<RimsPartsScrollItemView&> callback) {
    data = std::move(record);
    ShowAccessory(*part3DHolder, data->id);
    part3DHolder->side = partSide;
    nameText->SetText(PartName(data->id));
    // Spin takes precedence: a part that both spins and is mirrored is labelled only as spinning.
    detailText->SetText(data->spin ? "Spins" : data->mirror ? "Mirrored" : "");
    onSelected = std::move(callback);
    // Rows are made anew at each rebuild, so each starts unmarked and with a still picture.
    OnDeselect();
}

void RimsPartsScrollItemView::OnSelect() const {
    borderSelectedImage->SetActive(true);
    part3DHolder->turning = UiModelPicture::usualTurning;
}

void RimsPartsScrollItemView::OnDeselect() const {
    borderSelectedImage->SetActive(false);
    part3DHolder->turning = 0;
}

void RimsPartsScrollItemView::Select() {
    if (onSelected)
        onSelected(*this);
}

void RimsEditDialog::OnOpen(std::shared_ptr<CustomRimsManager> manager, RimsStatus status,
                            std::shared_ptr<CarData> car) {
    // Checked before anything changes, so a failed opening leaves the car visible.
    if (!manager)
        throw Error("CustomRimsManager is not passed as parameter to RimsEditDialog.Open()");
    // The car stays hidden while its rim is edited; OnDialogClose shows it again.
    ctx->CurrentVehicle->GetNode().SetActive(false);
    RimsManager = std::move(manager);
    // The history is new for each opening, so undo can't reach nodes of a rim edited earlier.
    undoRedoSystem = std::make_shared<UndoRedoSystem>(20);
    RimsManager->Init(ctx->CurrentVehicle->vehicleTuner->painter);
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->SetCameraTuningPreset();
    rimBaseCounter = 0;

    const auto& build = ctx->CurrentVehicleData->tuning;
    // A clone without a car, or an edit of a build that has no custom rim, ends in the last branch
    // and starts a new rim.
    if (status == RimsStatus::CLONE_FROM_CAR && car) {
        LogInfo("-- clone from car  ");
        RimsManager->CloneRimFromCar(*car);
    } else if (status == RimsStatus::EDIT && build->customRims) {
        LogInfo("-- load rim for edit {}", build->customRims->rimBaseID);
        RimsManager->LoadRimForEdit(build->customRims);
    } else {
        LogInfo("-- crete new rim  ");
        RimsManager->CreateNewRimAndEdit();
    }
    if (RimsManager->currentCustomRim)
        FrameRim(*RimsManager->currentCustomRim->rimSettings->rimModelRotator);

    std::vector<std::string> names;
    // The options follow the order of slots, because OnSelectPart and ChangeMaterial use the
    // position in that array as the dropdown's index.
    for (const MaterialSlot slot : slots)
        names.push_back(slot == MaterialSlot::NONE ? "Own finish" : std::string(EnumName(slot)));
    materialDropdown->SetOptions(names);
    if (AccessoriesGizmos::ins) {
        tools->Init(AccessoriesGizmos::ins, Bind(this, &RimsEditDialog::OnChangeTransformGizmos));
        tools->SelectMove();
        // OnDialogClose removes this subscription; the gizmo is shared and can outlast the dialog.
        AccessoriesGizmos::ins->onEndMoving.Subscribe(Bind(this, &RimsEditDialog::OnEndMoving));
    }
    // Undo and redo move nodes without a drag, so they get the same callback as the end of a drag
    // and their poses are saved too.
    undoRedo->Init(undoRedoSystem, true, Bind(this, &RimsEditDialog::OnEndMoving));
    UpdateBaseText();
    UpdateRimPartsViewItems();
    // Hidden first, because a rim without parts selects nothing; otherwise SelectFirstPart shows
    // it again.
    editLayout->SetActive(false);
    SelectFirstPart();
}

// The nodes and the references to them are dropped together. New rows carry no mark, so callers
// that want a part chosen select it again afterwards.
void RimsEditDialog::UpdateRimPartsViewItems() {
    UpdatePartsCount();
    content->DestroyChildren();
    partsItemsScrollView.clear();
    const auto& rim = RimsManager->currentRimData;
    if (!rim || rim->parts.empty())
        return;
    for (const auto& part : rim->parts) {
        RimsPartsScrollItemView& view = itemTemplate.Create(*content);
        view.Init(part, Bind(this, &RimsEditDialog::OnSelectPart));
        partsItemsScrollView.emplace_back(view);
    }
}

// After a part is added the last row is chosen, which relies on the manager putting new parts at
// the end.
void RimsEditDialog::UpdateContent() {
    UpdateRimPartsViewItems();
    SelectLastPart();
}

void RimsEditDialog::UpdatePartsCount() {
    partsCounter->SetText(fmt::format("{0}/{1}", RimsManager->PartsCount(), CustomRimsManager::partsLimit));
}

void RimsEditDialog::UpdateBaseText() {
    const auto& rim = RimsManager->currentRimData;
    baseText->SetText(BaseName(rim ? rim->rimBaseID : RimData().rimBaseID));
}

void RimsEditDialog::SelectFirstPart() {
    if (!partsItemsScrollView.empty())
        SelectById(partsItemsScrollView.front()->data->uID);
}

void RimsEditDialog::SelectLastPart() {
    if (!partsItemsScrollView.empty())
        SelectById(partsItemsScrollView.back()->data->uID);
}

// Selecting by id runs the row's own click and so ends in OnSelectPart. The layout is shown before
// that call, because OnSelectPart may hide it again for a part that isn't in the scene.
void RimsEditDialog::SelectById(const std::string& uid) {
    LogInfo("Select by UID {}", uid);
    const auto found =
        std::ranges::find_if(partsItemsScrollView, [&](const auto& view) { return view->data->uID == uid; });
    editLayout->SetActive(found != partsItemsScrollView.end());
    if (found != partsItemsScrollView.end())
        (*found)->Select();
}

void RimsEditDialog::OnSelectPart(RimsPartsScrollItemView& view) {
    // Saves the poses while the previous part is still the selected one.
    RimsManager->SaveCurrentPoses();
    for (const Ref<RimsPartsScrollItemView>& item : partsItemsScrollView)
        if (item)
            item->OnDeselect();
    view.OnSelect();
    if (!RimsManager->SelectRimPart(view.data->uID))
        return;
    const RimsPartData* selected = RimsManager->SelectedRecord();
    // A part whose model the game lacks is in the list but not in the scene: there is nothing to hold.
    if (!selected) {
        editLayout->SetActive(false);
        return;
    }
    TargetSelectedPart();
    // The checks are set silently because EnableSpin and EnableMirror flip the state: reporting a
    // change here would undo what is being shown.
    spinCheck->SetOnSilently(selected->spin);
    mirrorCheck->SetOnSilently(selected->mirror);
    const auto slot = std::ranges::find(slots, selected->matType);
    // A material that isn't among the slots shows as the first option.
    materialDropdown->SetValue(slot == std::end(slots) ? 0 : static_cast<int>(slot - std::begin(slots)));
    editLayout->SetActive(true);
}

// Also called after a change of tool, after a nudge and when the catalogue returns no choice, so
// that the gizmo sits on the part as it now stands. Does nothing while no part is selected.
void RimsEditDialog::TargetSelectedPart() {
    const auto& part = RimsManager->selectedRimPartTransform;
    if (!part || !part->transform)
        return;
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->SetTarget(*part->transform, undoRedoSystem);
}

void RimsEditDialog::OnChangeTransformGizmos() {
    TargetSelectedPart();
}

void RimsEditDialog::OnEndMoving() {
    RimsManager->SaveCurrentPoses();
}

// Moves the selected part one step along an axis, from 0 to 2, with the sign of direction. Axis 1
// and direction -1 give (0, -1, 0), so a move lowers the local y by 0.01. Each step goes into the
// history as a before and after pair.
void RimsEditDialog::Nudge(int axis, int direction) {
    const auto& part = RimsManager->selectedRimPartTransform;
    if (!part || !part->transform)
        return;
    Node& node = *part->transform;
    Vec3 along{};
    along[axis] = static_cast<float>(direction);
    switch (tools->selectedTransformType) {
    case TransformType::Move: {
        const Vec3 before = node.Position();
        // The step is taken in the parent's space, while the history records the node's overall
        // position before and after.
        node.SetLocalPosition(node.LocalPosition() + along * 0.01f);
        undoRedoSystem->PerformAction(std::make_unique<ChangePositionAction>(node, before, node.Position()));
        break;
    }
    case TransformType::Rotate: {
        const Quat before = node.Rotation();
        // Multiplying from the left turns the part about its parent's axes, not its own. A
        // negative direction flips the axis and so turns it the other way.
        node.SetLocalRotation(AngleAxis(15, along) * node.LocalRotation());
        undoRedoSystem->PerformAction(std::make_unique<ChangeRotationAction>(node, before, node.Rotation()));
        break;
    }
    case TransformType::Scale: {
        const Vec3 before = node.LocalScale();
        Vec3 scale = before;
        // The two factors are inverses, so a step up and a step down cancel out: 2 becomes 2.2 and
        // then 2 again, apart from rounding.
        scale[axis] *= direction > 0 ? 1.1f : 1 / 1.1f;
        node.SetLocalScale(scale);
        undoRedoSystem->PerformAction(std::make_unique<ChangeScaleAction>(node, before, scale));
        break;
    }
    case TransformType::None: return;
    }
    RimsManager->SaveCurrentPoses();
    TargetSelectedPart();
}

void RimsEditDialog::AddNewPart() {
    if (RimsManager->PartsCount() >= static_cast<int>(wire::rim_limits::parts))
        return ShowMessage(fmt::format("You can't add more then {0} details. Reached limit!", wire::rim_limits::parts));
    RimsManager->SaveCurrentPoses();
    // Keeps BackButtonActions from leaving the editor while the catalogue is open;
    // OnSelectedNewAccessory clears it.
    isEnabledAddNewPartsDialog = true;
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    UI().Open<RimPartsCatalogueDialog>(Callback<int>(Bind(this, &RimsEditDialog::OnSelectedNewAccessory)));
}

void RimsEditDialog::OnSelectedNewAccessory(int id) {
    isEnabledAddNewPartsDialog = false;
    // An id of 0 means that no part was picked. AddNewPart took the gizmo off its target, so it is
    // put back on the part selected before.
    if (id == 0) {
        TargetSelectedPart();
        return;
    }
    RimsManager->AddNewPart(id);
    UpdateContent();
}

void RimsEditDialog::Copy() {
    if (RimsManager->PartsCount() >= CustomRimsManager::partsLimit) {
        ShowMessage(fmt::format("You can't add more then {0} details. Reached limit!", CustomRimsManager::partsLimit));
        RimsManager->ApplyMaterialToSelectedRim();
        return UpdatePartsCount();
    }
    // The copy has no row yet, so the list is rebuilt before the copy can be selected by its id.
    const auto copy = RimsManager->CloneCurrent();
    if (!copy)
        return;
    UpdateRimPartsViewItems();
    SelectById(copy->uID);
    RimsManager->ApplyMaterialToSelectedRim();
    UpdatePartsCount();
}

void RimsEditDialog::RemovePart() {
    const RimsPartData* selected = RimsManager->SelectedRecord();
    if (!selected)
        return;
    // The history moves the part's nodes, which go with it.
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    // The id is copied because selected points at the record being removed, and a reference into
    // it could dangle during the call.
    RimsManager->RemovePartByID(std::string(selected->uID));
    UpdateRimPartsViewItems();
    // Stays hidden when the last part has gone; otherwise SelectFirstPart shows it again.
    editLayout->SetActive(false);
    SelectFirstPart();
    UpdatePartsCount();
}

// The argument is ignored: the manager flips the state itself, and the check is set to what it
// returns, so the two can't drift apart.
void RimsEditDialog::EnableSpin(bool) {
    spinCheck->SetOnSilently(RimsManager->EnableDisableSpin());
}

void RimsEditDialog::EnableMirror(bool) {
    const auto& part = RimsManager->selectedRimPartTransform;
    // Without a selected part there is nothing to mirror, so the check goes back to off.
    if (!part)
        return mirrorCheck->SetOnSilently(false);
    mirrorCheck->SetOnSilently(part->EnableDisableMirror());
    RimsManager->ApplyMaterialToSelectedRim();
}

void RimsEditDialog::ChangeMaterial(int slotIndex) {
    // An index outside the slots is ignored, as it would read past the array.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(std::size(slots)))
        return;
    RimsManager->ChangeMaterialOfSelectedPart(slots[slotIndex]);
    RimsManager->ApplyMaterialToSelectedRim();
}

void RimsEditDialog::ChangeRimBaseNext() {
    const auto bases = Bases();
    // Wraps around: with 4 bases the counter goes 1, 2, 3 and then 0.
    rimBaseCounter = rimBaseCounter + 1 >= static_cast<int>(bases.size()) ? 0 : rimBaseCounter + 1;
    currentSelectedRimBaseID = bases[rimBaseCounter];
    ChangeBase(currentSelectedRimBaseID);
}

void RimsEditDialog::ChangeRimBasePrevius() {
    const auto bases = Bases();
    // Wraps the other way: with 4 bases a step back from 0 gives 3.
    rimBaseCounter = rimBaseCounter - 1 < 0 ? static_cast<int>(bases.size()) - 1 : rimBaseCounter - 1;
    currentSelectedRimBaseID = bases[rimBaseCounter];
    ChangeBase(currentSelectedRimBaseID);
}

// Swaps the base under the same parts. Poses are saved first, since the rebuild replaces the nodes
// that hold them, and the new id is stored before the rebuild.
void RimsEditDialog::ChangeBase(const std::string& id) {
    if (!RimsManager->currentRimData)
        return;
    // The history and the gizmo hold nodes of the rim that is about to go.
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    RimsManager->SaveCurrentPoses();
    RimsManager->currentRimData->rimBaseID = id;
    CustomRimsManager::SaveRims(*RimsManager->currentRimData);
    RimsManager->Rebuild();
    // The camera has to be aimed again, because its earlier target belonged to the rim that was
    // replaced.
    if (RimsManager->currentCustomRim)
        FrameRim(*RimsManager->currentCustomRim->rimSettings->rimModelRotator);
    UpdateBaseText();
    const auto* selected = RimsManager->SelectedRecord();
    // The id is kept as a string so that the same part can be selected on the new rows; an empty
    // one means that nothing was selected.
    const std::string uid = selected ? selected->uID : "";
    UpdateRimPartsViewItems();
    if (uid.empty())
        editLayout->SetActive(false);
    else
        SelectById(uid);
}

void RimsEditDialog::BackButtonActions() {
    // The catalogue is still open and will call back into this dialog, so the editor must stay.
    if (isEnabledAddNewPartsDialog)
        return;
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    // A new rim waits in the list; the car keeps what it had until the player chooses the rim there.
    RimsManager->ExitFromEditing();
    const auto context = ctx;
    Close();
    UI().Open<RimsDialog>(context);
}

// Handles every way of closing. Leaving through BackButtonActions has already ended the editing,
// so it is ended here only if the manager still has a rim. The manager itself is tested because
// OnOpen throws before setting it when given none.
void RimsEditDialog::OnDialogClose() {
    if (AccessoriesGizmos::ins) {
        AccessoriesGizmos::ins->onEndMoving.UnsubscribeAll(*this);
        AccessoriesGizmos::ins->RemoveTarget();
    }
    if (RimsManager && RimsManager->currentCustomRim)
        RimsManager->ExitFromEditing();
    if (ctx->CurrentVehicle) {
        ctx->CurrentVehicle->GetNode().SetActive(true);
        // Puts the build's rims on the car again, once its node is active.
        ctx->CurrentVehicle->vehicleTuner->rims.ApplyRimsAndTiresOrCustomRims();
    }
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->RemoveTuningTarget();
    // The base class closes last, after the steps above that still use the context.
    BaseTuningDialog::OnDialogClose();
}

void RimPartsCatalogueDialog::Item::Init(int number, const std::string& name, Callback<int> callback) {
    id = number;
    label->SetText(name);
    ShowAccessory(*picture, number);
    picture->side = partSide;
    picture->turningWhenFocused = UiModelPicture::usualTurning;
    onChosen = std::move(callback);
}

void RimPartsCatalogueDialog::Item::Choose() {
    if (onChosen)
        onChosen(id);
}

void RimPartsCatalogueDialog::OnOpen(Callback<int> callback) {
    onChosen = std::move(callback);
    rimParts->DestroyChildren();
    otherParts->DestroyChildren();
    // Every accessory can be chosen; the tag only decides which of the two lists it appears in.
    for (const AccessorySettings& accessory : DB::Get<AccessoriesDB>().accessories)
        itemTemplate.Create(accessory.ContainsTag(rimPartsTag) ? *rimParts : *otherParts)
            .Init(accessory.id, accessory.model->Data().root.name, Bind(this, &RimPartsCatalogueDialog::Choose));
}

void RimPartsCatalogueDialog::Choose(int id) {
    // The callback is moved out of the member before closing, so it can't run twice, and it is
    // called from a local copy because the editor should get the id only after the pop-up has
    // closed.
    const auto callback = onChosen;
    onChosen = {};
    Close();
    if (callback)
        callback(id);
}

} // namespace game
