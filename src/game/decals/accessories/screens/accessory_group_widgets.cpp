/*
 * Builds and drives the three parts of the accessory groups screen: a row of the list, the pose
 * tools of the selected group, and the panel with its community record. A static Layout makes the
 * nodes and fills the Refs, so it has to run before Init, which hands in the data and callbacks
 * and touches those Refs. The pose tools work on the controller shared with the dialog: they aim
 * the gizmo at the selected group and write poses back when a move, undo or redo ends. The
 * community panel loads, saves and fetches names in coroutines, and after such a wait it compares
 * the current selection or owner with the one it began with before it redraws.
 */
#include "game/decals/accessories/screens/accessory_group_widgets.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/profiles/social_service.h"
#include "game/api/storage/storage_object.h"
#include "game/decals/community/community_groups_preview_controller.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/kit/kit.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {
namespace {

// Length handed to the UndoRedoSystem that the edit widget makes in Init.
constexpr int historySize = 20;

} // namespace

void AccGroupItemView::Layout(AccGroupItemView& row) {
    using namespace kit;
    Build(row, Clickable(Row({
                                 ModelPicture().Size(size::largeIcon).Into(row.preview3DHolder),
                                 Column({Label().Literal().OneLine().Into(row.groupName),
                                         Caption().OneLine().Into(row.partsCount)})
                                     .Grow(),
                                 Badge("Mirrored", color::muted).Into(row.mirrorBadge),
                                 Badge("On the bed", color::muted).Into(row.attachToBedBadge),
                                 Badge("Copy", color::muted).Into(row.copyBadge),
                                 Symbol(Icon::Check).Accent().Into(row.selectMask),
                             })
                             .Padding(space::tight))
                   .OnClick(&AccGroupItemView::OnClick));
}

void AccGroupItemView::Init(AccessoryGroupTuner::Group shown, Callback<AccessoryGroupTuner::Group> onSelectGroup,
                            bool isSelected) {
    // The record is read through the member below, since `shown` has been moved from by then.
    group = std::move(shown);
    onSelect = std::move(onSelectGroup);
    const AccessoryGroup& record = *group->data;
    groupName->SetText(Formatters::FormatGroupName(record.name));
    // One part gets the singular; 0 and 3 read "0 parts" and "3 parts".
    partsCount->SetText(record.parts.size() == 1 ? "1 part" : fmt::format("{0} parts", record.parts.size()));
    mirrorBadge->SetActive(record.isMirrored);
    attachToBedBadge->SetActive(record.attachToBed);
    copyBadge->SetActive(record.IsCopy());
    // A group may have no transform, and there is then no model to take a look or a copy from.
    if (group->transform)
        preview3DHolder->Show(ModelPictures::LookOf(*group->transform), ModelPictures::CopyOf(group->transform));
    Select(isSelected);
}

// Marks the row in two ways at once, by the tick and by the turning model; a turning of 0 leaves
// the model still.
void AccGroupItemView::Select(bool on) {
    selectMask->SetActive(on);
    preview3DHolder->turning = on ? UiModelPicture::usualTurning : 0;
}

void AccGroupItemView::OnClick() {
    if (onSelect)
        onSelect(group);
}

void UIAccessoryGroupEditWidget::Layout(UIAccessoryGroupEditWidget& widget) {
    using namespace kit;
    using Self = UIAccessoryGroupEditWidget;
    Build(widget, Panel({
                            Row({Label("Group").Grow(), Widget(&UIRedoUndoWidget::Layout).Into(widget.redoUndoWidget)}),
                            Widget(&MoveRotateScalePanelFull::Layout).Into(widget.transformingPanel),
                            Row({
                                Toggle("Mirror").Grow().Into(widget.buttonMirror).OnChange(&Self::OnMirrorToggled),
                                Button("Copy", Icon::ContentCopy).Into(widget.buttonCopy).OnClick(&Self::OnCopy),
                            }),
                        })
                      .Width(size::panel)
                      .Hidden());
}

// Can run again on the same widget: the dialog calls it at each opening. The controller may be
// null, and the panel then stays hidden.
void UIAccessoryGroupEditWidget::Init(std::shared_ptr<AccessoryGroupTuningController> groupController, Action onCopy,
                                      Action onMirror) {
    controller = std::move(groupController);
    onCopySelected = std::move(onCopy);
    onMirrored = std::move(onMirror);
    // Each Init starts an empty history, so steps made before it can't be undone afterwards.
    undoRedoSystem = std::make_shared<UndoRedoSystem>(historySize);
    redoUndoWidget->Init(undoRedoSystem, true, Bind(this, &UIAccessoryGroupEditWidget::OnUndoOrRedo));
    transformingPanel->Init(AccessoriesGizmos::ins, Bind(this, &UIAccessoryGroupEditWidget::OnTransformToolChanged));
    if (AccessoriesGizmos::ins) {
        // The gizmo is reached through a shared pointer of its own and can outlast one Init. The
        // handler is taken off before it is added, so that a repeated Init doesn't save the poses
        // twice for one move.
        AccessoriesGizmos::ins->onEndMoving.Unsubscribe(Bind(this, &UIAccessoryGroupEditWidget::OnEndMoving));
        AccessoriesGizmos::ins->onEndMoving.Subscribe(Bind(this, &UIAccessoryGroupEditWidget::OnEndMoving));
    }
    UpdateViewsOfSelected();
}

// Has to be called after each change of the selection, because the widget isn't told of it. With
// nothing selected it hides the panel and takes the gizmo off its target, so no handles stay on a
// deselected or deleted group.
void UIAccessoryGroupEditWidget::UpdateViewsOfSelected() {
    if (!controller || !controller->IsAnyGroupSelect()) {
        Hide();
        if (AccessoriesGizmos::ins)
            AccessoriesGizmos::ins->RemoveTarget();
        return;
    }
    Show();
    OnTransformToolChanged();
    // Set silently because OnMirrorToggled flips the mirror rather than setting it: a notification
    // here would switch a mirrored group back just by selecting it.
    buttonMirror->SetOnSilently(controller->SelectedGroup->data->isMirrored);
}

// Runs both when the panel changes the tool and when the selection changes. The target is set with
// the same undo history each time, so changing the tool or the group keeps the earlier steps.
void UIAccessoryGroupEditWidget::OnTransformToolChanged() {
    if (!controller || !controller->IsAnyGroupSelect() || !AccessoriesGizmos::ins)
        return;
    const auto& group = controller->SelectedGroup;
    // An empty group has no middle of its own: the handles then stand on its origin.
    if (group->transform)
        AccessoriesGizmos::ins->SetTarget(*group->transform, undoRedoSystem,
                                          group->parts.empty() ? std::nullopt : std::optional(group->PivotPosition()));
}

// The toggle's value is ignored, since the controller flips the state it holds. `onMirrored` comes
// after the flip because the dialog rebuilds its list from it, and the rows read the new state for
// their badge.
void UIAccessoryGroupEditWidget::OnMirrorToggled(bool) {
    if (controller)
        controller->ToggleMirrorSelected();
    if (onMirrored)
        onMirrored();
}

void UIAccessoryGroupEditWidget::OnCopy() {
    if (onCopySelected)
        onCopySelected();
}

// Releases the gizmo but leaves the controller's selection alone, so a later UpdateViewsOfSelected
// can aim the handles at the same group again.
void UIAccessoryGroupEditWidget::BackButtonActions() {
    if (AccessoriesGizmos::ins)
        AccessoriesGizmos::ins->RemoveTarget();
}

// Lets the mirrored side follow while the group is still being dragged; the records are written
// later, by SavePoses.
void UIAccessoryGroupEditWidget::FixedUpdate() {
    if (controller)
        controller->UpdateMirror();
}

// Poses are saved at the end of a move, not at each step of the drag.
void UIAccessoryGroupEditWidget::OnEndMoving() {
    SavePoses();
}

void UIAccessoryGroupEditWidget::OnUndoOrRedo() {
    SavePoses();
}

// A step back may move a group other than the selected one, so every group's pose goes into its record.
void UIAccessoryGroupEditWidget::SavePoses() const {
    if (!controller)
        return;
    for (const auto& group : controller->GroupList()) {
        group->SaveCurrentPoses();
        // Brings the mirrored side in line with the pose just saved, without waiting for the next
        // FixedUpdate.
        group->mirrorGroup.UpdateMirror();
    }
}

void UIAccessoryGroupInfoWidget::Layout(UIAccessoryGroupInfoWidget& widget) {
    using namespace kit;
    Build(widget, Panel({
                            Label("In the community"),
                            Spinner(size::icon).Into(widget.loadingLayout),
                            Column({
                                       Heading().Literal().OneLine().Into(widget.groupName),
                                       Caption().OneLine().Into(widget.publishBy),
                                       Caption().OneLine().Into(widget.publishAt),
                                       Caption().OneLine().Into(widget.updateAt),
                                       Caption().OneLine().Into(widget.readPermission),
                                       Caption().OneLine().Into(widget.writePermission),
                                       Caption().OneLine().Into(widget.installsCount),
                                   })
                                .Gap(space::none)
                                .Into(widget.infoWidget),
                            Caption("Installed from another player's group.").Into(widget.layoutCopyOfOtherGroup),
                            Caption("Buy the tuning to publish this group.").Into(widget.layoutPublishNotAllowed),
                            Button("Publish", Icon::CloudUpload)
                                .Into(widget.buttonPublish)
                                .OnClick(&UIAccessoryGroupInfoWidget::OnPublishAction),
                        })
                      .Width(size::panel)
                      .Hidden());
}

// Also serves as a reset: the dialog calls it again after a rename or a delete. Clearing the local
// group makes a load that is still under way fail its check in SelectGroup, so its answer doesn't
// fill the hidden panel.
void UIAccessoryGroupInfoWidget::Init(std::shared_ptr<CommunityGroupsPreviewController> communityController) {
    controller = std::move(communityController);
    currentLocalGroupData = nullptr;
    Hide();
}

Task<> UIAccessoryGroupInfoWidget::SelectGroup(std::shared_ptr<AccessoryGroup> group) {
    // Set before the early return, so that choosing a copy, or nothing, also outdates a load begun
    // for the previous group.
    currentLocalGroupData = group;
    if (!group || group->IsCopy()) {
        Hide();
        co_return;
    }
    // The previous group's rights and record are cleared before the wait. Until the answer comes
    // Publish is greyed and both notes are hidden, so the player can't publish on the strength of
    // the group chosen before.
    canCurrentGroupBePublished = isMyGroup = false;
    currentCommunityGroupData = nullptr;
    UpdateButtons();
    UpdateLayouts();
    ShowLoading();
    // ShowGroupReadOnly may have hidden the button, so it is brought back here.
    ShowPublishButton(true);
    Show();
    const auto stored = co_await controller->Load(group);
    // The player may have moved on during the wait. If A is chosen and then B, A's answer finds B
    // as the current group and leaves here, with the spinner still turning for B's own load.
    if (currentLocalGroupData != group)
        co_return;
    currentCommunityGroupData = stored;
    isMyGroup = stored->ownerID == CurrentPlayerProvider::uid;
    // Publishing takes both: the record belongs to the player and the group is bought. The flags
    // are set before UpdateButtons and UpdateLayouts, which read them.
    canCurrentGroupBePublished = isMyGroup && group->IsBuyed();
    UpdateButtons();
    UpdateLayouts();
    HideLoading();
    UpdateInfo();
}

// Shows a record that has no local group behind it; `record` must not be null, as UpdateInfo
// dereferences it. With the local group cleared, a pending SelectGroup drops its answer and
// SaveCommunityGroup returns at once.
void UIAccessoryGroupInfoWidget::ShowGroupReadOnly(std::shared_ptr<CommunityAccessoryGroup> record) {
    currentLocalGroupData = nullptr;
    currentCommunityGroupData = std::move(record);
    Show();
    UpdateInfo();
    ShowPublishButton(false);
    layoutCopyOfOtherGroup->SetActive(false);
    layoutPublishNotAllowed->SetActive(false);
    HideLoading();
}

// Needs currentCommunityGroupData to be set; the callers assign it first.
void UIAccessoryGroupInfoWidget::UpdateInfo() {
    const CommunityAccessoryGroup& record = *currentCommunityGroupData;
    groupName->SetText(Formatters::FormatGroupName(record.Name));
    // Zero ticks stand for a group that was never published. The line with the last change is then
    // emptied and its node hidden, so it takes no part in the column.
    const bool published = record.publishAt.Ticks() > 0;
    publishAt->SetText("PUBLISH AT: " + Formatters::FormatGroupPublishedAt(record.publishAt));
    updateAt->SetText(published ? Formatters::FormatUtcDateAgo(record.LastModified) : "");
    updateAt->GetNode().SetActive(published);
    readPermission->SetText("Read permission: " + ToReadableString(record.read));
    writePermission->SetText("Write permission: " + ToReadableString(record.write));
    installsCount->SetText(Formatters::FormatInstallsCount(record.installCount));
    // The name may need a profile from the service, so it is fetched on its own and the other
    // lines don't wait for it.
    UpdatePublisherName(record.ownerID);
}

// The player's own records read "YOU" without loading a profile; an owner whose profile comes back
// null reads "unknown".
Task<> UIAccessoryGroupInfoWidget::UpdatePublisherName(UID ownerId) {
    publishBy->SetText("PUBLISH BY: ...");
    std::string name = "YOU";
    if (ownerId != CurrentPlayerProvider::uid) {
        const auto profile = co_await LoadProfile(ownerId);
        name = profile ? profile->nick : "unknown";
    }
    // Another record may be on show after the wait. The owner is compared, not the record, because
    // the name still fits when both records have the same owner.
    if (currentCommunityGroupData && currentCommunityGroupData->ownerID == ownerId)
        publishBy->SetText("PUBLISH BY: " + name);
}

void UIAccessoryGroupInfoWidget::UpdateButtons() {
    buttonPublish->interactable = canCurrentGroupBePublished;
}

void UIAccessoryGroupInfoWidget::UpdateLayouts() {
    layoutCopyOfOtherGroup->SetActive(currentCommunityGroupData && currentCommunityGroupData->IsCopy());
    // Shown just for a group that is the player's but not bought. For someone else's record, and
    // while loading, isMyGroup is false and the note stays hidden.
    layoutPublishNotAllowed->SetActive(!canCurrentGroupBePublished && isMyGroup);
}

void UIAccessoryGroupInfoWidget::OnPublishAction() {
    // The record is null while a group is loading, so a press at that time ends here too.
    if (!canCurrentGroupBePublished || !currentCommunityGroupData)
        return ShowErrorMessage("The Accessory Group can be published after the tuning has been purchased.");
    UI().Open<AreYouSureDialog>("You are sure want publish this Accessory Group: " +
                                    Formatters::FormatGroupName(currentCommunityGroupData->Name) + " ?",
                                Bind(this, [this] { SaveCommunityGroup(); }));
}

Task<> UIAccessoryGroupInfoWidget::SaveCommunityGroup() {
    // Holding the group locally keeps it alive during the save, and gives the check after it
    // something to compare with.
    const auto group = currentLocalGroupData;
    if (!group)
        co_return;
    ShowLoading();
    const auto [record, success] = co_await controller->Save(currentCommunityGroupData, group);
    currentCommunityGroupData = record;
    const std::string name = Formatters::FormatGroupName(record->Name);
    if (success)
        ShowSuccessMessage("Accessory Group " + name + " was successful published.");
    else
        ShowErrorMessage("Accessory Group " + name +
                         " was not published.\n\r Try to purchase Tuning first or check if this Group created by You.");
    // The result is announced whichever group is selected by now; the panel is redrawn if the
    // selection is still the group that was saved.
    if (currentLocalGroupData != group)
        co_return;
    UpdateInfo();
    UpdateButtons();
    UpdateLayouts();
    HideLoading();
}

// Swaps the facts for the spinner, and HideLoading swaps them back. The Publish button and the two
// notes lie outside infoWidget, so they keep their own state.
void UIAccessoryGroupInfoWidget::ShowLoading() {
    loadingLayout->SetActive(true);
    infoWidget->SetActive(false);
}

void UIAccessoryGroupInfoWidget::HideLoading() {
    loadingLayout->SetActive(false);
    infoWidget->SetActive(true);
}

void UIAccessoryGroupInfoWidget::ShowPublishButton(bool show) {
    buttonPublish->GetNode().SetActive(show);
}

} // namespace game
