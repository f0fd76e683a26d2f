/*
 * Runs the page where decal groups are chosen, created, renamed, mirrored and removed. The
 * controller holds the groups and the selection; the dialog passes user actions to it and then
 * rebuilds the list or updates the controls from its answers. A click on a row goes through the
 * list's callback to SelectGroup, which brings the buttons and the side switcher into line. A new
 * group goes from the side pop-up to AddGroupOnSide and straight on to the edit dialog, which
 * receives the same controller.
 */
#include "game/decals/screens/decal_groups_view_dialog.h"

#include "engine/base/text/enum_name.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/screens/camera_side_widgets.h"
#include "game/decals/screens/decal_group_edit_dialog.h"
#include "game/decals/screens/decal_pictures.h"
#include "game/decals/screens/save_acs_group_dialog.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/world/cameras/garage_camera_manager.h"

namespace game {
namespace {

/// The picture of a group's first decal stands for the group.
Sprite IconOf(const DecalGroupTransform& group) {
    // A new group has no decals, and front() on an empty vector is undefined. The empty sprite
    // returned here makes Init hide the image.
    if (group.data->decals.empty())
        return {};
    return PictureOf(DB::Get<DecalsDB>().GetDecalByID(group.data->decals.front()->spriteID));
}

/// A group's picture looks at the side of the car that its decals were placed from, a little from the front.
ModelPictures::Side SideOf(DecalSide side) {
    // The side is first reduced by GetOriginalSide, so variants of a side share its angles. Left
    // and right use the same yaw with opposite signs, 110 and -110. Front and top share yaw 160
    // and differ in pitch: 12 looks almost level, 70 looks steeply down. A side not named here
    // gets the default view.
    switch (GetOriginalSide(side)) {
    case DecalSide::LEFT: return {.yaw = 110, .pitch = 12};
    case DecalSide::RIGHT: return {.yaw = -110, .pitch = 12};
    case DecalSide::TOP: return {.yaw = 160, .pitch = 70};
    case DecalSide::FRONT: return {.yaw = 160, .pitch = 12};
    case DecalSide::BACK: return {.yaw = 20, .pitch = 12};
    default: return {};
    }
}

} // namespace

void UIDecalGroupItemView::Init(const DecalGroupTransform& group, Sprite icon, Action onSelect, bool isSelected) {
    badges.Init(group);
    const DecalGroup& record = *group.data;
    // A group without a name is known by its id in the node tree, while its visible label stays
    // blank.
    GetNode().name = record.name.value_or(record.id);
    groupName->SetText(record.name.value_or(""));
    groupSidePosition->SetText(EnumName(record.side));
    groupPlacement->SetText(EnumName(record.placement));
    ShowCopyBadge(record.IsCopy());
    ShowMirrorBadge(record.isMirrored);
    ShowAttachedToBedBadge(record.attachToBed);
    image->sprite = std::move(icon);
    // Has to follow the assignment above, because it tests the sprite now held by the image; the
    // icon parameter has been moved from.
    image->GetNode().SetActive(static_cast<bool>(image->sprite));
    // A group may have no transform, in which case there is no model to show and the preview keeps
    // its initial state.
    if (group.transform) {
        preview3DHolder->side = SideOf(record.side);
        preview3DHolder->Show(ModelPictures::LookOf(*group.transform), ModelPictures::CopyOf(group.transform));
    }
    OnSelectCallback = std::move(onSelect);
    // Comes last and sets both the toggle and the turning, so a rebuilt row for the selected group
    // turns at once without a click.
    Select(isSelected);
}

void UIDecalGroupItemView::Select(bool on) const {
    // Set silently, so that marking a row from code does not count as the user changing the
    // toggle.
    selectMask->SetOnSilently(on);
    preview3DHolder->turning = on ? UiModelPicture::usualTurning : 0;
}

// Rebuilds the list from nothing, so it serves both the first filling and later refreshes. When
// selected is null no row matches, and selectedItem stays empty until a click.
void UIDecalGroupsViewWidget::Init(const std::vector<DecalsTuner::Group>& groups, const DecalsTuner::Group& selected,
                                   std::function<void(DecalsTuner::Group)> onSelect) {
    onSelectGroupAction = std::move(onSelect);
    parent->DestroyChildren();
    // The old value referred to a row that has just been destroyed, so it must not survive into
    // the new list.
    selectedItem = nullptr;
    for (const DecalsTuner::Group& group : groups) {
        UIDecalGroupItemView& row = itemTemplate.Create(*parent);
        // The closure outlives this loop pass, so it keeps a Ref that can be tested, not the local
        // reference.
        const Ref<UIDecalGroupItemView> self = row;
        row.Init(*group, IconOf(*group),
                 Bind(this,
                      [this, group, self] {
                          // The controller's selection changes first and the marks follow. The old
                          // row is unmarked before the new one is marked, so clicking the row that
                          // is already selected leaves it marked.
                          onSelectGroupAction(group);
                          if (selectedItem)
                              selectedItem->Select(false);
                          selectedItem = self;
                          if (self)
                              self->Select(true);
                      }),
                 group == selected);
        if (group == selected)
            selectedItem = row;
    }
}

// A caller that already has a controller passes it in and keeps its selection; with null a fresh
// one is created from the context. The list, the switcher and the pop-up read the controller, so
// it must be set first.
void UIDecalGroupsViewDialog::OnOpen(std::shared_ptr<DecalGroupsTuningController> groupsController) {
    controller = groupsController ? std::move(groupsController) : ctx->CreateDecalsTuningController();
    RefreshList();
    SetUpCameraControls();
    // In the pop-up a chosen side creates a group, whereas the main switcher's callback just
    // changes the side.
    cameraSideSwitcherWidgetByPopUp->Init(controller->SelectedInstallationSide(),
                                          [this](DecalSide side) { AddGroupOnSide(side); });
    ShowSidePopUp(false);
    layoutEditSelectedGroup->SetActive(controller->IsAnyGroupSelect());
    if (controller->IsAnyGroupSelect())
        SelectGroup(controller->SelectedGroup());
}

void UIDecalGroupsViewDialog::RefreshList() {
    decalGroupsViewWidget->Init(controller->DecalGroups(), controller->SelectedGroup(),
                                [this](DecalsTuner::Group group) { SelectGroup(std::move(group)); });
    emptyList->SetActive(controller->DecalGroups().empty());
    // With 3 decals installed and a limit of 20 this shows "3/20". It counts decals, not groups.
    textDecalsLimit->SetText(fmt::format("{0}/{1}", controller->InstalledDecalsCount(), controller->DecalsLimit()));
}

void UIDecalGroupsViewDialog::SetUpCameraControls() {
    cameraSideSwitcherWidget->Init(controller->SelectedInstallationSide(),
                                   [this](DecalSide side) { controller->ChangeSide(side); });
}

// Null is a valid argument and clears the selection. The state is read back from the controller
// afterwards, so the buttons follow what it actually selected. The switcher is initialised again
// because the installation side can differ between groups.
void UIDecalGroupsViewDialog::SelectGroup(DecalsTuner::Group group) {
    controller->SelectGroup(std::move(group));
    layoutEditSelectedGroup->SetActive(controller->IsAnyGroupSelect());
    SetUpCameraControls();
    if (const auto& selected = controller->SelectedGroup()) {
        // Silent, because a notified change would run ToggleMirror and rebuild the list merely for
        // selecting a group.
        buttonMirrorSelectedGroup->SetOnSilently(selected->data->isMirrored);
        buttonAttachToBedSelectedGroup->GetNode().SetActive(controller->CanAttachToBed());
        buttonAttachToBedSelectedGroup->SetOnSilently(selected->data->attachToBed);
    }
}

void UIDecalGroupsViewDialog::NewGroup() {
    // The side may have changed since OnOpen set up the pop-up, so its mark is brought up to date
    // whenever it is opened.
    cameraSideSwitcherWidgetByPopUp->ChangeSide(controller->SelectedInstallationSide(), false);
    ShowSidePopUp(true);
}

void UIDecalGroupsViewDialog::ShowSidePopUp(bool show) {
    layoutSelectSidePopUp->SetActive(show);
    layoutGroups->SetActive(!show);
    layoutView->SetActive(!show);
    // The search comes after the panel is activated, and focus moves on showing alone, so that
    // keys and pads start inside the pop-up.
    if (const Ref<Selectable> first = layoutSelectSidePopUp->GetComponentInChildren<Selectable>(); show && first)
        Focus::Get().Select(first->GetNode());
}

// The order matters: AddNewGroup takes no side, so the side is set beforehand, and
// EditSelectedGroup returns without doing anything unless a group is selected.
void UIDecalGroupsViewDialog::AddGroupOnSide(DecalSide side) {
    controller->ChangeSide(side);
    const DecalsTuner::Group group = controller->AddNewGroup();
    SelectGroup(group);
    EditSelectedGroup();
}

void UIDecalGroupsViewDialog::EditSelectedGroup() {
    if (!controller->IsAnyGroupSelect())
        return;
    // Local copies keep the context and the controller available after Close, so the remaining
    // steps do not depend on this dialog's members.
    const auto context = ctx;
    const auto groups = controller;
    Close();
    groups->ChangeSide(groups->SelectedInstallationSide());
    UI().Open<UIDecalGroupEditDialog>(context, groups);
}

void UIDecalGroupsViewDialog::RemoveSelectedGroup() {
    const auto& selected = controller->SelectedGroup();
    if (!selected)
        return;
    // Removal waits for the confirmation. The selection is then cleared before the refresh, so the
    // list is rebuilt with no marked row and the editing buttons are hidden.
    UI().Open<AreYouSureDialog>("You are sure want delete Decal Group: " + selected->data->name.value_or("") + " ?",
                                Bind(this, [this] {
                                    controller->RemoveSelectedGroup();
                                    SelectGroup(nullptr);
                                    RefreshList();
                                }));
}

void UIDecalGroupsViewDialog::RenameGroup() {
    // The name arrives later through Rename, which applies it to the group selected at that
    // moment.
    UI().Open<SaveAcsGroupDialog>(Callback<std::string>(Bind(this, &UIDecalGroupsViewDialog::Rename)));
}

void UIDecalGroupsViewDialog::Rename(std::string name) {
    controller->RenameCurrentGroup(std::move(name));
    RefreshList();
}

// The whole list is rebuilt so that the row's badges match the new state; the toggle already shows
// it.
void UIDecalGroupsViewDialog::ToggleMirror(bool state) {
    controller->ToggleMirror(state);
    RefreshList();
}

void UIDecalGroupsViewDialog::ToggleAttachToBed(bool state) {
    controller->AttachToBedSelectedGroup(state);
    RefreshList();
}

void UIDecalGroupsViewDialog::BackButtonActions() {
    // With the pop-up open, the first press cancels it and brings the list back; a second press
    // leaves the page.
    if (layoutSelectSidePopUp->IsActive()) {
        ShowSidePopUp(false);
        return;
    }
    BackToTuning();
}

} // namespace game
