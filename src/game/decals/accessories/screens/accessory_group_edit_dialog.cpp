/*
 * Runs the screen where the parts of one group are edited. The dialog, its rows and the tool
 * widget all follow one `AccessoryTuningController`, whose selected part is the single source for
 * the highlighted row, the tools and the gizmo. A click on a row goes through `OnSelectAccessory`,
 * which changes the selection first and then refreshes the list and the tools. The end of a drag
 * or a step of the history comes back through `OnPoseChanged`, which saves the poses and renews
 * the mirror images. The dialog must call the widget's `Init` before the tools are used.
 */
#include "game/decals/accessories/screens/accessory_group_edit_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/accessories/accessories_db.h"
#include "game/decals/accessories/screens/accessory_groups_view_dialog.h"
#include "game/decals/accessories/screens/add_accessory_dialog.h"
#include "game/tuning/screens/material_slots_select_widget.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/garage_camera_manager.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {
namespace {

constexpr int historySize = 20;

std::string ModelName(int id) {
    const AccessorySettings* asset = DB::Get<AccessoriesDB>().GetAccessoryAsset(id);
    // A part whose model is not in the catalogue still gets a readable row: id 7 shows as "Model
    // 7".
    return asset ? asset->Name() : fmt::format("Model {0}", id);
}

} // namespace

void AccessoryItemView::Init(AccessoryTuner::Part shown, Callback<AccessoryTuner::Part> onSelectPart, bool isSelected) {
    part = std::move(shown);
    onSelect = std::move(onSelectPart);
    badges.Init(*part);
    groupText->SetText(fmt::format("ID:{0}", part->data->group));
    groupName->SetText(ModelName(part->data->id));
    if (part->transform)
        preview3DHolder->Show(ModelPictures::LookOf(*part->transform), ModelPictures::CopyOf(part->transform));
    // Rows come from a pool and are filled again on each refresh, so the highlight is set both
    // ways, not only switched on.
    Select(isSelected);
}

void AccessoryItemView::Select(bool on) {
    selectMask->SetActive(on);
    preview3DHolder->turning = on ? UiModelPicture::usualTurning : 0;
}

void AccessoryItemView::OnClick() {
    if (onSelect)
        onSelect(part);
}

void AccessoryEditWidget::Init(std::shared_ptr<AccessoryTuningController> partController, Action onCopy,
                               Action onDelete) {
    controller = std::move(partController);
    onCopySelectedAccessory = std::move(onCopy);
    onDeleteAcc = std::move(onDelete);
    // Each `Init` starts an empty history, so steps from a group edited earlier cannot be undone
    // here. It is made before the undo buttons and the gizmo, which both receive it below.
    undoRedoSystem = std::make_shared<UndoRedoSystem>(historySize);
    redoUndoWidget->Init(undoRedoSystem, true, Bind(this, &AccessoryEditWidget::OnPoseChanged));
    transformingPanel->Init(AccessoriesGizmos::ins, Bind(this, &AccessoryEditWidget::OnTransformToolChanged));
    changeMaterialTypeWidget->Init(Bind(this, &AccessoryEditWidget::OnChangeMaterialTypeAction));
    if (AccessoriesGizmos::ins) {
        // `Init` runs each time the dialog opens. Unsubscribing first keeps a single subscription;
        // with two, one drag would renew all the mirror images twice.
        AccessoriesGizmos::ins->onEndMoving.Unsubscribe(Bind(this, &AccessoryEditWidget::OnPoseChanged));
        AccessoriesGizmos::ins->onEndMoving.Subscribe(Bind(this, &AccessoryEditWidget::OnPoseChanged));
    }
    UpdateViewsOfSelected();
}

void AccessoryEditWidget::UpdateViewsOfSelected() {
    // With nothing selected the panel hides and the gizmo lets go, so no tool is left holding a
    // part that was deselected or deleted.
    if (!controller || !controller->IsAnyAccessorySelected()) {
        Hide();
        RemoveGizmoTarget();
        return;
    }
    Show();
    OnTransformToolChanged();
    const auto& part = controller->SelectedAccessory;
    // Both controls are set without raising their events. Otherwise merely selecting a part would
    // run `OnMirrorToggled` and switch its mirror, or mark it as changed through the paint slot.
    changeMaterialTypeWidget->SelectWithoutNotify(part->data->matType);
    buttonMirror->SetOnSilently(part->data->mirror);
}

void AccessoryEditWidget::OnTransformToolChanged() {
    if (!controller || !controller->IsAnyAccessorySelected() || !AccessoriesGizmos::ins)
        return;
    const auto& part = *controller->SelectedAccessory;
    const TransformType tool = AccessoriesGizmos::ins->Type();
    // Any tool other than rotate and scale takes the node for moving. The three getters give the
    // same node at present, but the choice is made here so that a part could answer with different
    // ones.
    const Ref<Node> target = tool == TransformType::Rotate  ? part.GetTransformForRotate()
                             : tool == TransformType::Scale ? part.GetTransformForScale()
                                                            : part.GetTransformForMove();
    if (target)
        AccessoriesGizmos::ins->SetTarget(*target, undoRedoSystem);
}

void AccessoryEditWidget::OnChangeMaterialTypeAction(MaterialSlot slot) {
    controller->ChangeMaterialOfSelectedAccessory(slot);
}

void AccessoryEditWidget::OnMirrorToggled(bool) {
    // The toggle's value is not used, because the controller switches the state rather than
    // setting it. The two agree only because `UpdateViewsOfSelected` has already put the toggle on
    // the part's state.
    controller->MirrorSelected();
}

void AccessoryEditWidget::OnCopy() {
    if (onCopySelectedAccessory)
        onCopySelectedAccessory();
}

void AccessoryEditWidget::OnDelete() {
    // The history goes before the part does, so undo cannot reach for a model that has been
    // deleted. Steps made on other parts are lost with it.
    undoRedoSystem->ClearHistory();
    if (onDeleteAcc)
        onDeleteAcc();
}

void AccessoryEditWidget::RemoveGizmoTarget() {
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
}

void AccessoryEditWidget::FixedUpdate() {
    // The controller is null until the first `Init`, and physics steps may come before that.
    if (controller)
        controller->UpdateMirrors();
}

// A drag or a step of the history may have moved any part of the group, not only the selected one: each pose goes
// into its record, and the group's mirror image is taken again.
void AccessoryEditWidget::OnPoseChanged() {
    if (controller)
        controller->RefreshMirrors();
}

void AccessoryGroupEditDialog::OnOpen() {
    group = AccessoryGroupContext::Of(*ctx);
    groupController = group->controller;
    // The controller is new on each opening, so no part is selected and the tools start hidden.
    controller = groupController->GetSelectedGroupController();
    // The pool is made once and its rows are reused on later openings. The layout must have set
    // the template and `content` by now.
    if (!itemsPool)
        itemsPool.emplace(itemTemplate, content);
    CanvasTo3D();
    groupTitle->SetText(Formatters::FormatGroupName(controller->group->data->name));
    accessoryEditWidget->Init(controller, Bind(this, &AccessoryGroupEditDialog::OnCopySelectedAccessory),
                              Bind(this, &AccessoryGroupEditDialog::OnDeleteSelectedAccessory));
    UpdateAccessoriesListWidget();
    UpdatePartsLimitText();
    UpdateAttachToBedButtonState();
    // The camera looks at the group as a whole until a part is picked.
    if (GarageCameraManager::ins && controller->group->transform)
        GarageCameraManager::ins->SetTuningTarget(*controller->group->transform);
}

void AccessoryGroupEditDialog::BackButtonActions() {
    // The selected part's pose is saved, then `RefreshMirrors` does the same for the whole group
    // and renews its image. Both come before the groups screen opens, so that it shows the final
    // state.
    controller->Exit();
    controller->RefreshMirrors();
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->RemoveTuningTarget();
    accessoryEditWidget->RemoveGizmoTarget();
    // The context is copied before `Close`, so the next screen gets it whatever closing does to
    // the member.
    const auto context = ctx;
    Close();
    UI().Open<AccessoryGroupsViewDialog>(context);
}

void AccessoryGroupEditDialog::UpdateAccessoriesListWidget() {
    const auto& parts = controller->AllAccessories();
    itemsPool->InitItems(static_cast<int>(parts.size()), [&](int i, AccessoryItemView& row) {
        row.GetNode().SetActive(true);
        // Rows are matched by the part's ID, not by pointer.
        const bool selected = controller->SelectedAccessory && controller->SelectedAccessory->ID() == parts[i]->ID();
        row.Init(parts[i], Bind(this, &AccessoryGroupEditDialog::OnSelectAccessory), selected);
    });
    emptyList->SetActive(parts.empty());
}

void AccessoryGroupEditDialog::UpdatePartsLimitText() {
    textPartsLimitCount->SetText(
        Formatters::FormatCountLimit(groupController->AccessoryPartsCount(), groupController->AccessoryPartsLimit()));
    // The count comes from the tuner and covers the car, not just this group. At 12 parts of 12
    // the limit counts as reached and the button goes grey.
    addAccessoryButton->interactable = !groupController->IsAccessoriesLimitReached();
}

void AccessoryGroupEditDialog::UpdateAttachToBedButtonState() {
    // The toggle is read back from the group's record, so a request that was turned down shows as
    // off again. It is set silently because `OnAttachToBedAction` ends here and would otherwise be
    // called by its own refresh.
    buttonAttachToBed->SetOnSilently(groupController->IsGroupAttachedToBed());
    buttonAttachToBed->GetNode().SetActive(groupController->CanAttachToBed());
}

bool AccessoryGroupEditDialog::CheckLimitAndShowMessage() const {
    if (!groupController->IsAccessoriesLimitReached())
        return true;
    ShowMessage(fmt::format("You can't add more then {0} Accessories. Limit is reached!",
                            groupController->AccessoryPartsLimit()));
    return false;
}

void AccessoryGroupEditDialog::OnAddAccessoryAction() {
    if (!CheckLimitAndShowMessage())
        return;
    // The gizmo lets go while the catalogue is open. `OnAddNewAccessoryOrSkipAdd` receives the
    // choice when that dialog is done.
    accessoryEditWidget->RemoveGizmoTarget();
    UI().Open<AddAccessoryDialog>(
        ctx, Callback<std::string>(Bind(this, &AccessoryGroupEditDialog::OnAddNewAccessoryOrSkipAdd)));
}

void AccessoryGroupEditDialog::OnAddNewAccessoryOrSkipAdd(std::string id) {
    // An empty id means that nothing was picked. The limit is asked again because this is the
    // moment a part is really added. In both cases the tools return to the part that was selected
    // before.
    if (id.empty() || !CheckLimitAndShowMessage()) {
        accessoryEditWidget->UpdateViewsOfSelected();
        return;
    }
    int model = 0;
    // The id arrives as text: "42" gives model 42, while text that does not begin with a number,
    // or a number too large for an int, adds nothing.
    if (std::from_chars(id.data(), id.data() + id.size(), model).ec != std::errc())
        return;
    if (const auto part = controller->AddNewAccessory(model))
        OnSelectAccessory(part);
    UpdateAccessoriesListWidget();
    UpdatePartsLimitText();
}

void AccessoryGroupEditDialog::OnSelectAccessory(AccessoryTuner::Part part) {
    // The controller goes first, since the list and the tools below read the selection from it. It
    // also saves the pose of the part that is being left.
    controller->SelectAccessory(part);
    if (GarageCameraManager::ins && part && part->transform)
        GarageCameraManager::ins->SetTuningTarget(*part->transform);
    UpdateAccessoriesListWidget();
    accessoryEditWidget->UpdateViewsOfSelected();
}

void AccessoryGroupEditDialog::OnCopySelectedAccessory() {
    if (!CheckLimitAndShowMessage())
        return;
    // `OnSelectAccessory` already refreshes the list and the tools, so only the count is left to
    // update.
    if (const auto copy = controller->CloneSelected())
        OnSelectAccessory(copy);
    UpdatePartsLimitText();
}

void AccessoryGroupEditDialog::OnDeleteSelectedAccessory() {
    // Deleting also clears the selection, so the list comes back with no row marked and the last
    // call hides the tools.
    controller->DeleteSelected();
    UpdateAccessoriesListWidget();
    UpdatePartsLimitText();
    accessoryEditWidget->UpdateViewsOfSelected();
}

void AccessoryGroupEditDialog::OnAttachToBedAction(bool attach) {
    groupController->AttachToBedCurrentGroup(attach);
    UpdateAttachToBedButtonState();
}

} // namespace game
