/*
 * Runs the editor for one group of decals on the car. The dialog takes the group's controller from
 * the groups controller, and its widgets read their state from it and send changes back to it.
 * SelectDecal is the path for each change of selection: the controller first, then the edit panel,
 * then the buttons and camera limits that depend on the selection. The list is rebuilt only when
 * decals are added, copied or removed, while the chosen row is refreshed on a fixed tick.
 */
#include "game/decals/screens/decal_group_edit_dialog.h"

#include "engine/base/text/enum_name.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/registry/db.h"
#include "game/decals/screens/add_new_decal_dialog.h"
#include "game/decals/screens/camera_side_widgets.h"
#include "game/decals/screens/decal_pictures.h"
#include "game/decals/screens/nudge_widget.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/world/cameras/garage_camera_manager.h"
#include "game/world/gizmo/accessories_gizmos.h"
#include "game/world/gizmo/move_rotate_scale_panel.h"

namespace game {

void UIDecalItem::Init(std::shared_ptr<DecalTransform> shown, Action onSelect, bool isSelected) {
    // Stored before UpdateUI runs, which reads the decal through this member. Both the decal and
    // its data must exist.
    decal = std::move(shown);
    const DecalData& record = *decal->data;
    GetNode().name = fmt::format("Decal {}", record.spriteID);
    groupName->SetText(fmt::format("{}", record.spriteID));
    image->sprite = PictureOf(DB::Get<DecalsDB>().GetDecalByID(record.spriteID));
    OnSelectCallback = std::move(onSelect);
    UpdateUI();
    Select(isSelected);
}

void UIDecalItem::Select(bool on) const {
    selectMask->SetOnSilently(on);
}

// Shows the parts of the row that editing can change. The colour is drawn opaque whatever alpha
// the decal has.
void UIDecalItem::UpdateUI() const {
    badges.Init(*decal);
    image->color = decal->data->color.WithAlpha(1);
    ShowMirrorBadge(decal->data->mirror);
}

void UIDecalsListViewWidget::Init(const std::vector<Decal>& decals, const Decal& selected,
                                  std::function<void(Decal)> onSelect) {
    OnSelectCallback = std::move(onSelect);
    content->DestroyChildren();
    // The rows are gone at this point; without a match below, the list stays without a chosen row.
    selectedItem = nullptr;
    for (const Decal& decal : decals) {
        UIDecalItem& row = itemTemplate.Create(*content);
        const Ref<UIDecalItem> self = row;
        // Compared by their records, not by pointer. A null `selected` marks no row.
        const bool isSelected = selected && selected->data->Is(*decal->data);
        row.Init(decal,
                 Bind(this,
                      [this, decal, self] {
                          OnSelectCallback(decal);
                          // The old mark goes before the new one is set, so a second click on the
                          // same row leaves it marked.
                          if (selectedItem)
                              selectedItem->Select(false);
                          selectedItem = self;
                          if (self)
                              self->Select(true);
                      }),
                 isSelected);
        if (isSelected)
            selectedItem = row;
    }
}

// Keeps the chosen row in step with edits to its decal without a rebuild. Other rows keep what
// they showed when Init or the last selection left them.
void UIDecalsListViewWidget::FixedUpdate() {
    if (selectedItem)
        selectedItem->UpdateUI();
}

void UIDecalEditWidget::Init(std::shared_ptr<DecalGroupTuningController> owner, Ref<AccessoriesGizmos> gizmo,
                             Action copy, Action remove) {
    controller = std::move(owner);
    gizmos = std::move(gizmo);
    onCopy = std::move(copy);
    onDelete = std::move(remove);
    // The callbacks hold their own shared copy of the controller, so a later Init has to replace
    // them to switch groups.
    changeLayerWidget.Init([controller = controller](bool up) { controller->OnChangeOrder(up); });
    nudgePanel->onNudge = [controller = controller](Vec2 move, float turn, float grow) {
        controller->NudgeSelected(move, turn, grow);
    };
    // RefreshViews returns early when nothing is selected, so the choice between the two panels is
    // made here too.
    SetUpCustomTransform();
    HideOrShow(controller->IsAnySelected());
    RefreshViews();
}

void UIDecalEditWidget::SetUpCustomTransform() const {
    // Exactly one of the two panels is active: the free transform needs both its mode and a
    // selected decal, otherwise the nudge panel shows.
    const bool free = controller->IsCustomTransformEnabled() && controller->IsAnySelected();
    customTransformWidget->GetNode().SetActive(free);
    nudgePanel->GetNode().SetActive(!free);
    if (free)
        customTransformWidget->Init(gizmos, {});
}

void UIDecalEditWidget::RefreshViews() const {
    const auto& selected = controller->Selected();
    // Without a selection, the colour and the buttons keep their last state.
    if (!selected) {
        RemoveGizmoTarget();
        return;
    }
    colorWidget->SetColorWithoutNotify(selected->data->color);
    buttonCopy->interactable = true;
    buttonDelete->interactable = true;
    SetUpCustomTransform();
}

// The argument only decides whether the panel shows. RefreshViews reads the selection from the
// controller, so the controller must have been told first.
void UIDecalEditWidget::Selected(const std::shared_ptr<DecalTransform>& decal) {
    HideOrShow(static_cast<bool>(decal));
    RefreshViews();
}

void UIDecalEditWidget::RemoveGizmoTarget() const {
    // The placing tool works only on decals that are placed freely.
    if (gizmos && controller && !controller->IsCustomTransformEnabled())
        gizmos->RemoveTarget();
}

void UIDecalEditWidget::OnColor(Color color) const {
    const auto& selected = controller->Selected();
    // The picker also speaks when it is only shown the decal's colour.
    if (selected && selected->data->color != color.WithAlpha(1))
        controller->OnColorChange(color);
}

void UIDecalPlacementButton::Init(std::string label, std::function<void(bool)> onSelect) {
    text->SetText(label);
    GetNode().name = std::move(label);
    onSelectAction = std::move(onSelect);
}

void UIDecalPlacementButton::SetValueWithoutNotify(bool on) const {
    button->SetOnSilently(on);
}

void UIDecalPlacementButton::OnToggle(bool on) {
    if (onSelectAction)
        onSelectAction(on);
}

// Builds the buttons anew on each enabling, and OnDisable removes them. Mark reaches only buttons
// that exist, so Init has to come after this for the mark to show.
void UIDecalPlacementWidget::OnEnable() {
    // Walks the enum by number, both ends included, so the values from BODY to INTERIOR must stay
    // without gaps.
    for (int value = static_cast<int>(DecalPlacement::BODY); value <= static_cast<int>(DecalPlacement::INTERIOR);
         ++value) {
        const auto placement = static_cast<DecalPlacement>(value);
        UIDecalPlacementButton& button = buttonTemplate.Create(*layoutDropdown);
        // The toggle's new value is ignored: a click that switches the chosen button off picks it
        // again, and Mark switches it back on.
        button.Init(EnumName(placement), [this, placement](bool) { OnPlacement(placement); });
        buttons[placement] = button;
    }
}

void UIDecalPlacementWidget::OnDisable() {
    // The map is emptied before the buttons are destroyed, so it holds no reference to them
    // afterwards.
    for (const auto& [placement, button] : std::exchange(buttons, {}))
        if (button)
            button->GetNode().Destroy();
}

void UIDecalPlacementWidget::Init(DecalPlacement placement, std::function<void(DecalPlacement)> onChange) {
    onChangePlacementCallback = std::move(onChange);
    Mark(placement);
    HideDropdown();
}

void UIDecalPlacementWidget::Mark(DecalPlacement placement) {
    // A group with no placement is shown as BODY. This affects only the display; the controller's
    // value is not changed.
    const DecalPlacement shown = placement == DecalPlacement::NONE ? DecalPlacement::BODY : placement;
    textCurrentPlacement->SetText(EnumName(shown));
    for (const auto& [each, button] : buttons)
        if (button)
            button->SetValueWithoutNotify(each == shown);
}

void UIDecalPlacementWidget::OnPlacement(DecalPlacement placement) {
    // Marks before telling the owner, so the text is already right while the callback runs.
    Mark(placement);
    if (onChangePlacementCallback)
        onChangePlacementCallback(placement);
    HideDropdown();
}

void UIDecalPlacementWidget::ToggleDropdown() {
    const bool open = !layoutDropdown->IsActive();
    layoutDropdown->SetActive(open);
    layoutCurrentPlacement->SetActive(true);
}

void UIDecalPlacementWidget::HideDropdown() {
    layoutDropdown->SetActive(false);
    layoutCurrentPlacement->SetActive(true);
}

void UIDecalGroupEditDialog::OnOpen(std::shared_ptr<DecalGroupsTuningController> groupsController) {
    groups = std::move(groupsController);
    // Everything below reads from this controller, so it has to be set first.
    controller = groups->GetControllerOfGroup();
    RefreshZoom();
    placementWidget->Init(controller->PlacementOfGroup(), [controller = controller](DecalPlacement placement) {
        controller->ChangeGroupPlacement(placement);
    });
    decalEditWidget->Init(controller, AccessoriesGizmos::ins, Bind(this, &UIDecalGroupEditDialog::Copy),
                          Bind(this, &UIDecalGroupEditDialog::Delete));
    buttonShowAffectedPartsOnly->SetOnSilently(controller->IsShowAffectPartsOnly());
    undoRedoWidget->Init(controller->undoRedoSystem, true, Bind(this, &UIDecalGroupEditDialog::UndoOrRedoDone));
    buttonMirror->SetOnSilently(controller->IsDecalGroupMirrored());
    RefreshBedState();
    RefreshCustomTransformState();
    RefreshDecalsList();
}

void UIDecalGroupEditDialog::OnEnableDialog() {
    // Paired with Unsubscribe on disabling, so that the sticks and devices move the camera only
    // while this dialog is enabled.
    if (cameraZoomWidget)
        cameraZoomWidget->Subscribe();
}

void UIDecalGroupEditDialog::OnDisableDialog() {
    if (cameraZoomWidget)
        cameraZoomWidget->Unsubscribe();
}

void UIDecalGroupEditDialog::LateUpdate() {
    if (controller)
        controller->LateUpdate();
}

void UIDecalGroupEditDialog::RefreshZoom() {
    // Without a garage camera, the zoom widget keeps its earlier setup.
    if (const Ref<GarageCameraManager> camera = ctx->GarageCamera)
        cameraZoomWidget->Init(*camera, controller->VehicleBound());
}

void UIDecalGroupEditDialog::RefreshBedState() {
    buttonAttachToBed->SetOnSilently(controller->IsDecalGroupAttachedToBed());
    // Hidden when the group cannot be attached to the bed.
    buttonAttachToBed->GetNode().SetActive(controller->CanDecalGroupAttachedToBed());
}

void UIDecalGroupEditDialog::RefreshCustomTransformState() {
    buttonCustomTransform->SetOnSilently(controller->IsCustomTransformEnabled());
    buttonCustomTransform->GetNode().SetActive(controller->IsAnySelected());
    // The underside is worth seeing only while the camera turns freely around a decal.
    buttonShowBottom->GetNode().SetActive(controller->IsCustomTransformEnabled());
    buttonShowBottom->SetOnSilently(ctx->IsShowingBottom());
    // The zoom widget reads the camera's side only in its Init, so it is set up again after each
    // change of selection or transform mode.
    RefreshZoom();
}

void UIDecalGroupEditDialog::RefreshDecalsList() {
    decalsWidget->Init(controller->AllDecals(), controller->Selected(),
                       [this](std::shared_ptr<DecalTransform> decal) { SelectDecal(std::move(decal)); });
    emptyList->SetActive(controller->AllDecals().empty());
}

// Null clears the selection and hides the edit panel. The order matters, as both later calls read
// the selection back from the controller.
void UIDecalGroupEditDialog::SelectDecal(std::shared_ptr<DecalTransform> decal) {
    controller->SelectDecal(decal);
    decalEditWidget->Selected(decal);
    RefreshCustomTransformState();
}

// Returns true while there is room for another decal; at the limit it tells the player and returns
// false.
bool UIDecalGroupEditDialog::CheckLimit() const {
    if (!controller->IsDecalsLimitReached())
        return true;
    ShowMessage(fmt::format("You can't add more then {0} decals. Reached limit!", controller->DecalsLimit()));
    return false;
}

void UIDecalGroupEditDialog::AddDecal() {
    // Checked before the catalogue opens, so the player does not choose a picture that could not
    // be added.
    if (!CheckLimit())
        return;
    UI().Open<UIAddNewDecalDialog>(ctx, Callback<int>(Bind(this, [this](int id) {
                                       // The new decal is selected before the list is rebuilt,
                                       // because the list marks whatever the controller has
                                       // selected.
                                       SelectDecal(controller->AddDecalByID(id));
                                       RefreshDecalsList();
                                   })));
}

void UIDecalGroupEditDialog::Copy() {
    // The limit is checked first, so at the limit the message appears even with nothing selected.
    if (!CheckLimit() || !controller->IsAnySelected())
        return;
    SelectDecal(controller->CopySelectedDecal());
    RefreshDecalsList();
}

void UIDecalGroupEditDialog::Delete() {
    if (!controller->IsAnySelected())
        return;
    controller->DeleteSelected();
    // Carries the empty selection to the edit panel and the buttons, which the controller's
    // deletion does not reach from here.
    SelectDecal(nullptr);
    RefreshDecalsList();
}

void UIDecalGroupEditDialog::ShowAffectedPartsOnly(bool state) {
    controller->ShowAffectPartsOnly(state);
}

void UIDecalGroupEditDialog::ToggleMirror(bool) {
    controller->MirrorSelected();
    // The toggle is set from the controller's state and not from the click, so it shows what the
    // group really is.
    buttonMirror->SetOnSilently(controller->IsDecalGroupMirrored());
}

void UIDecalGroupEditDialog::ToggleAttachToBed(bool) {
    if (controller->CanDecalGroupAttachedToBed())
        controller->ToggleAttachToBed();
    // Refreshed even if the group cannot be attached, which puts the clicked toggle back to the
    // controller's state.
    RefreshBedState();
}

void UIDecalGroupEditDialog::ToggleCustomTransform(bool) {
    controller->ToggleCustomTransform();
    // Selecting the same decal again takes the edit panel, the buttons and the camera limits
    // through the new mode.
    SelectDecal(controller->Selected());
}

void UIDecalGroupEditDialog::UndoOrRedoDone() {
    controller->OnChangeSomething();
}

void UIDecalGroupEditDialog::BackButtonActions() {
    controller->Exit();
    // The gizmo is shared beyond this dialog, so its target is taken away before leaving.
    if (const Ref<AccessoriesGizmos> gizmos = AccessoriesGizmos::ins)
        gizmos->RemoveTarget();
    ctx->ShowCurrentVehicleBottomAndFreeze(false);
    // Copied to locals, because both are needed after Close to open the view of all groups.
    const auto context = ctx;
    const auto groupsController = groups;
    Close();
    UI().Open<UIDecalGroupsViewDialog>(context, groupsController);
}

} // namespace game
