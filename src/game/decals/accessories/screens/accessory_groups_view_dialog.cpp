/*
 * Runs the accessory groups screen, keeping the list, the buttons, the gizmo panel, the community
 * panel and the camera in step with one shared controller. The controller holds the groups and the
 * selection; the handlers change it first and then refresh the views that read from it, since the
 * views don't follow it by themselves. A handler that adds a change therefore has to call the
 * matching refreshes too. Closing the dialog saves the changes and releases the gizmo and the
 * camera.
 */
#include "game/decals/accessories/screens/accessory_groups_view_dialog.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/decals/accessories/screens/accessory_group_edit_dialog.h"
#include "game/decals/accessories/screens/accessory_group_widgets.h"
#include "game/decals/community/community_groups_preview_controller.h"
#include "game/decals/community/screens/community_accessory_groups_dialog.h"
#include "game/decals/screens/save_acs_group_dialog.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {

void AccessoryGroupsViewDialog::OnOpen() {
    group = AccessoryGroupContext::Of(*ctx);
    controller = group->controller;
    leaving = false;
    // Made once, on the first opening, and kept for later ones. It needs the template and the
    // content node, which the layout fills in.
    if (!itemsPool)
        itemsPool.emplace(groupTemplate, groupsContent);
    CanvasTo3D();
    groupInfoWidget->Init(group->CommunityGroupsController);
    // The first callback answers the Copy button; the second runs after each switch of the mirror
    // and redraws the rows' badges.
    editWidget->Init(controller, Bind(this, &AccessoryGroupsViewDialog::OnCopyGroupAction),
                     Bind(this, &AccessoryGroupsViewDialog::BuildList));
    BuildList();
    UpdateButtonsView();
    InitAttachToBedButton();
    // The controller may come with a group already selected. Going through the handler sets up the
    // community panel, the gizmo and the camera just as a tap on the row would.
    if (controller->SelectedGroup)
        OnSelectGroupAction(controller->SelectedGroup);
}

void AccessoryGroupsViewDialog::BackButtonActions() {
    BackToTuning();
}

void AccessoryGroupsViewDialog::OnDialogClose() {
    controller->SaveCurrentAccessoryGroupChanges();
    editWidget->BackButtonActions();
    if (GarageCameraManager::ins)
        GarageCameraManager::ins->RemoveTuningTarget();
}

void AccessoryGroupsViewDialog::FixedUpdate() {
    // The controller is null until OnOpen has set it.
    if (controller)
        controller->UpdateMirror();
}

// Redraws all rows from the controller, so it can be called after any change to the groups. The
// selected row is found by comparing pointers, not names, so two groups with the same name aren't
// both marked.
void AccessoryGroupsViewDialog::BuildList() {
    const auto& groups = controller->GroupList();
    itemsPool->InitItems(static_cast<int>(groups.size()), [&](int i, AccGroupItemView& row) {
        row.GetNode().SetActive(true);
        row.Init(groups[i], Bind(this, &AccessoryGroupsViewDialog::OnSelectGroupAction),
                 groups[i] == controller->SelectedGroup);
    });
    emptyList->SetActive(groups.empty());
}

void AccessoryGroupsViewDialog::UpdateButtonsView() {
    const bool selected = controller->IsAnyGroupSelect();
    buttonCommunityGroups->interactable = true;
    buttonAddGroup->interactable = controller->IsAddNewGroupAllowed();
    buttonEditGroup->interactable = buttonDeleteGroup->interactable = buttonRenameGroup->interactable = selected;
    // Takes both a car that allows it and a selected group; without the first,
    // InitAttachToBedButton hides the toggle altogether.
    buttonAttachToBed->interactable = controller->CanAttachToBed() && selected;
    // The figures are parts against the limit of parts, not the number of groups.
    groupsCountText->SetText(
        Formatters::FormatCountLimit(controller->AccessoryPartsCount(), controller->AccessoryPartsLimit()));
}

void AccessoryGroupsViewDialog::InitAttachToBedButton() {
    buttonAttachToBed->GetNode().SetActive(controller->CanAttachToBed());
    // Set silently, as a notification would run OnAttachToBedAction and attach or detach the group
    // merely because it was selected.
    buttonAttachToBed->SetOnSilently(controller->IsGroupAttachedToBed());
}

// Accepts null, which clears the community panel and leaves the camera's target as it is. The
// controller goes first because the refreshes below read the selection from it. The community
// panel loads on its own, and the rest doesn't wait for it.
void AccessoryGroupsViewDialog::OnSelectGroupAction(AccessoryGroupTuner::Group selected) {
    controller->SelectGroup(selected);
    groupInfoWidget->SelectGroup(selected ? selected->data : nullptr);
    for (const Ref<AccGroupItemView>& row : itemsPool->Items())
        row->Select(false);
    BuildList();
    InitAttachToBedButton();
    UpdateButtonsView();
    editWidget->UpdateViewsOfSelected();
    if (GarageCameraManager::ins && selected && selected->transform)
        GarageCameraManager::ins->SetTuningTarget(*selected->transform);
}

// A new group starts where the player sees it, rather than at the car's origin inside the body.
void AccessoryGroupsViewDialog::PlaceOnBonnet(AccessoryGroupTransform& added) const {
    Bounds body;
    const CarSettings& car = *ctx->CurrentVehicle;
    for (const Ref<MeshRenderer>& panel : Present({{car.body, car.body2, car.body3}}))
        body.Encapsulate(panel->WorldBounds());
    // Without a transform, or without a body panel to measure, the group stays where it was
    // created.
    if (!added.transform || body.IsEmpty())
        return;
    // Extents are half sizes: with a z extent of 2, the point lies 2 * 0.55 = 1.1 ahead of the
    // body's centre.
    const Vec3 bonnet = body.Center() + car.GetNode().Forward() * (body.Extents().z * 0.55f);
    // The height is taken down from the roof: for a top at 1.6 and a height of 1.5, y is 1.6 -
    // 0.45 = 1.15.
    added.transform->SetPosition({bonnet.x, body.max.y - body.Size().y * 0.3f, bonnet.z});
    // Moving the transform doesn't change the record, so the new pose is saved at once.
    added.SaveCurrentPoses();
}

// Returns true when there is room for more, and otherwise tells the player why not. Copy needs
// this check because its button isn't greyed at the limit.
bool AccessoryGroupsViewDialog::CheckLimitAndShowMessage() const {
    if (!controller->IsAccessoriesLimitReached())
        return true;
    ShowMessage(
        fmt::format("You can't add more then {0} Accessories. Limit reached!", controller->AccessoryPartsLimit()));
    return false;
}

void AccessoryGroupsViewDialog::OnAddGroupAction() {
    if (!CheckLimitAndShowMessage())
        return;
    PlaceOnBonnet(*controller->AddNewGroup());
    BuildList();
    UpdateButtonsView();
    editWidget->UpdateViewsOfSelected();
    // Goes on to the parts of the new group, closing this dialog. It relies on AddNewGroup having
    // selected that group, as nothing happens without a selection.
    OnEditSelectedGroupAction();
}

void AccessoryGroupsViewDialog::OnCopyGroupAction() {
    if (!CheckLimitAndShowMessage())
        return;
    // A null copy changes nothing; otherwise the copy becomes the selected group, which also
    // redraws the list.
    if (const auto copy = controller->CopySelectedGroup())
        OnSelectGroupAction(copy);
}

void AccessoryGroupsViewDialog::OnRenameGroupAction() {
    if (!controller->SelectedGroup)
        return;
    // The gizmo is let go while the name is typed; Rename gives it back through
    // UpdateViewsOfSelected.
    editWidget->BackButtonActions();
    UI().Open<SaveAcsGroupDialog>(Callback<std::string>(Bind(this, &AccessoryGroupsViewDialog::Rename)));
}

void AccessoryGroupsViewDialog::Rename(std::string name) {
    controller->RenameCurrentGroup(std::move(name));
    BuildList();
    // Clears and hides the community panel, whose text was filled in before the rename.
    groupInfoWidget->Init(group->CommunityGroupsController);
    editWidget->UpdateViewsOfSelected();
}

void AccessoryGroupsViewDialog::OnRemoveGroupAction() {
    if (!controller->SelectedGroup)
        return;
    UI().Open<AreYouSureDialog>("You are sure want delete Accessory Group: " +
                                    Formatters::FormatGroupName(controller->SelectedGroup->data->name) + " ?",
                                Bind(this, &AccessoryGroupsViewDialog::RemoveSelected));
}

void AccessoryGroupsViewDialog::RemoveSelected() {
    controller->RemoveCurrentGroup();
    BuildList();
    UpdateButtonsView();
    InitAttachToBedButton();
    // The removed group may still be the gizmo's target, so the handles are aimed afresh or taken
    // away.
    editWidget->UpdateViewsOfSelected();
    groupInfoWidget->Init(group->CommunityGroupsController);
}

void AccessoryGroupsViewDialog::OnAttachToBedAction(bool attach) {
    controller->AttachToBedCurrentGroup(attach);
    BuildList();
    // Puts the toggle to what the controller reports, not to `attach`, so it shows the state
    // actually reached.
    InitAttachToBedButton();
}

void AccessoryGroupsViewDialog::OnEditSelectedGroupAction() {
    if (!controller->SelectedGroup)
        return;
    // Copied before Close, so that opening the next dialog doesn't depend on what closing leaves
    // in this one.
    const auto context = ctx;
    Close();
    UI().Open<AccessoryGroupEditDialog>(context);
}

void AccessoryGroupsViewDialog::OnCommunityButtonAction() {
    const auto context = ctx;
    Close();
    UI().Open<CommunityAccessoryGroupsDialog>(context);
}

} // namespace game
