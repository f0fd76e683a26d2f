/*
 * Runs the screen on which a car's accessories are picked, placed, painted, copied, deleted and
 * added. The records and the selected index are held by the controller; a tap becomes a controller
 * call, after which the rows are redrawn and gizmo and camera are aimed again. Poses are saved
 * before the selection changes or an accessory is added or copied, and the undo history is dropped
 * when the list changes. OnOpen has to run first, since it creates the controller, the history and
 * the row pools.
 */
#include "game/decals/dynamic/screens/dynamic_accessories_dialog.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/dynamic/dynamic_accessories_db.h"
#include "game/tuning/screens/material_slots_select_widget.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {
namespace {

constexpr int historySize = 20;

} // namespace

void DynamicAccessoryItemView::Init(std::string templateId, int shownIndex, Callback<int> onSelected, bool isSelected) {
    labelText->SetText(Formatters::Capitalised(Formatters::FormatDynamicAccessoryName(templateId)));
    index = shownIndex;
    onSelectedIndex = std::move(onSelected);
    selectMask->SetActive(isSelected);
    // Rows go without a picture unless ShowModel switches its holder on again, so ShowModel has to
    // follow Init, as it does for the catalogue.
    content->GetNode().Parent()->SetActive(false);
}

void DynamicAccessoryItemView::ShowModel(const std::string& address) {
    content->GetNode().Parent()->SetActive(true);
    content->turningWhenFocused = UiModelPicture::usualTurning;
    // The lambda keeps its own copy of the address and does not depend on how long the caller's
    // string lives.
    content->Show(address, [address](Node& stand) { Instantiate(address, stand); });
}

void DynamicAccessoryItemView::OnSelected() {
    LogInfo("Selected index {0}", index);
    if (onSelectedIndex)
        onSelectedIndex(index);
}

void DynamicAccessoriesDialog::OnOpen() {
    CanvasTo3D();
    // The pools are made at the first opening and kept for later ones.
    if (!installedPool) {
        installedPool.emplace(rowTemplate, installedContent);
        cataloguePool.emplace(rowTemplate, catalogueContent);
    }
    changeMaterialTypeWidget->Init(Bind(this, &DynamicAccessoriesDialog::OnChangeMaterialAction));
    // A new history and a new controller at each opening: no step of an earlier visit can be
    // undone, and the tuner is that of the car which is current now.
    undoRedoSystem = std::make_shared<UndoRedoSystem>(historySize);
    controller.emplace(ctx->CurrentVehicle->vehicleTuner->dynamicAccessoriesTuner);
    redoUndoWidget->Init(undoRedoSystem, true, Bind(this, &DynamicAccessoriesDialog::OnPoseChanged));
    transformingPanel->Init(AccessoriesGizmos::ins, Bind(this, &DynamicAccessoriesDialog::OnTransformToolChanged));
    if (AccessoriesGizmos::ins) {
        // Closing the dialog does not unsubscribe, so the old subscription is taken off before the
        // new one is made. Otherwise each reopening would add one more call of OnPoseChanged per
        // drag.
        AccessoriesGizmos::ins->onEndMoving.Unsubscribe(Bind(this, &DynamicAccessoriesDialog::OnPoseChanged));
        AccessoriesGizmos::ins->onEndMoving.Subscribe(Bind(this, &DynamicAccessoriesDialog::OnPoseChanged));
    }
    // A dialog closed with its catalogue showing could otherwise open on it again.
    HideCatalogue();
    UpdateViews();
}

void DynamicAccessoriesDialog::BackButtonActions() {
    // Saved on both paths: with the catalogue open, this press only closes it, and the next one
    // leaves for tuning.
    controller->SaveSpawnedAccessories();
    if (addDynamicAccessoriesWidget->IsActive())
        return HideCatalogue();
    BackToTuning();
}

void DynamicAccessoriesDialog::OnDialogClose() {
    // Gizmo and camera serve other editors as well, so neither may keep an accessory as its target
    // after this screen.
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->RemoveTuningTarget();
}

void DynamicAccessoriesDialog::FixedUpdate() {
    if (controller)
        controller->OnFixedUpdate();
}

void DynamicAccessoriesDialog::UpdateViews() {
    const auto& records = controller->GetCurrentAccessoryDataList();
    installedPool->InitItems(static_cast<int>(records.size()), [&](int i, DynamicAccessoryItemView& row) {
        row.GetNode().SetActive(true);
        row.Init(records[i]->id, i, Bind(this, &DynamicAccessoriesDialog::SelectByIndex),
                 i == controller->selectedAccessoryIndex);
    });
    countText->SetText(Formatters::FormatCountLimit(static_cast<int>(records.size()), accessoryLimit));
    CheckSelectedAndDisablePanel();
}

void DynamicAccessoriesDialog::CheckSelectedAndDisablePanel() {
    const bool any = !controller->GetCurrentAccessoryDataList().empty();
    emptyList->SetActive(!any);
    installedAccessoriesEditPanel->SetActive(any);
    // With a record in the list the tools follow the selection; with none they are let go, so that
    // they do not hold on to a deleted accessory.
    if (any)
        return TargetSelected();
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->RemoveTuningTarget();
}

void DynamicAccessoriesDialog::TargetSelected() {
    const Ref<BaseDynamicAccessory> selected = controller->CurrentAccessory();
    // Without an accessory for the selection, the gizmo, the camera and the paint choice stay as
    // they were.
    if (!selected)
        return;
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->SetTarget(selected->GetNode(), undoRedoSystem);
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->SetTuningTarget(selected->GetNode());
    // Shows the accessory's paint without a notification, which would send it back through
    // OnChangeMaterialAction as if it had just been chosen.
    changeMaterialTypeWidget->SelectWithoutNotify(selected->materialType);
    // Only what has a painted surface takes a paint.
    changeMaterialTypeWidget->SetActive(static_cast<bool>(selected->meshRenderer));
}

void DynamicAccessoriesDialog::SelectByIndex(int index) {
    // Saving comes before the change of index, so the last pose is stored before the gizmo moves
    // on.
    controller->SaveSpawnedAccessories();
    controller->SetSelectedIndex(index);
    UpdateViews();
}

void DynamicAccessoriesDialog::OnTransformToolChanged() {
    TargetSelected();
}

bool DynamicAccessoriesDialog::CheckAccessoryLimit() const {
    // True once the list is full: with 9 records one more fits, with 10 both adding and copying
    // stop at their tooltips.
    return std::ssize(controller->GetCurrentAccessoryDataList()) >= accessoryLimit;
}

void DynamicAccessoriesDialog::OnButtonAddAccessory() {
    if (CheckAccessoryLimit())
        return addAccLimitTooltip->Show(fmt::format("Limit: {0} accessories", accessoryLimit));
    installedAccessoriesEditPanel->SetActive(false);
    installedItemsPanel->SetActive(false);
    addDynamicAccessoriesWidget->SetActive(true);
    const auto& kinds = DB::Get<DynamicAccessoriesDB>().GetAll();
    cataloguePool->InitItems(static_cast<int>(kinds.size()), [&](int i, DynamicAccessoryItemView& row) {
        row.GetNode().SetActive(true);
        row.Init(kinds[i].id, i, Bind(this, &DynamicAccessoriesDialog::OnAddNewAccessory));
        row.ShowModel(kinds[i].address);
    });
}

void DynamicAccessoriesDialog::HideCatalogue() {
    addDynamicAccessoriesWidget->SetActive(false);
    installedItemsPanel->SetActive(true);
    // Brings back the edit panel that OnButtonAddAccessory hid, but only if the car has an
    // accessory to edit.
    if (controller)
        CheckSelectedAndDisablePanel();
}

void DynamicAccessoriesDialog::OnAddNewAccessory(int catalogueIndex) {
    const auto& kinds = DB::Get<DynamicAccessoriesDB>().GetAll();
    HideCatalogue();
    // The index counts the catalogue's rows, filled from this same list. With three kinds 0 to 2
    // pass, while -1 or 3 merely closes the catalogue.
    if (catalogueIndex < 0 || catalogueIndex >= std::ssize(kinds))
        return;
    controller->SaveSpawnedAccessories();
    controller->CreateAccessory(kinds[catalogueIndex].id);
    // The steps belong to the list as it was before; from here undo covers only what is moved
    // afterwards.
    undoRedoSystem->ClearHistory();
    UpdateViews();
}

void DynamicAccessoriesDialog::CopySelectedAccessory() {
    if (CheckAccessoryLimit())
        return copyAccLimitTooltip->Show(fmt::format("Limit: {0} accessories", accessoryLimit));
    controller->SaveSpawnedAccessories();
    controller->CopySelected();
    undoRedoSystem->ClearHistory();
    UpdateViews();
}

void DynamicAccessoriesDialog::OnButtonDeleteSelectedAccessory() {
    controller->DeleteSelected();
    undoRedoSystem->ClearHistory();
    UpdateViews();
}

void DynamicAccessoriesDialog::OnChangeMaterialAction(MaterialSlot slot) {
    controller->ChangeMaterial(slot);
}

// Whichever accessory a drag or a step of the history moved, its pose goes into the build.
void DynamicAccessoriesDialog::OnPoseChanged() {
    // Remembered across the save and set again, so the selection does not depend on what saving
    // does to it.
    const int selected = controller->selectedAccessoryIndex;
    controller->SaveSpawnedAccessories();
    controller->SetSelectedIndex(selected);
}

} // namespace game
