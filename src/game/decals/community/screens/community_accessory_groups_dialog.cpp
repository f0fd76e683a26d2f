/*
 * Runs the browser of published groups, from sending a search to filling the rows, previewing the
 * chosen group, and installing or removing it. The controller holds the selection, while the
 * dialog holds only the search counter and the installing flag. UpdateSelectedGroupWidget derives
 * the buttons from the selection and that flag, so it has to follow a change to either. OnOpen
 * comes first, because it fetches the controller and creates the pool that the handlers use.
 */
#include "game/decals/community/screens/community_accessory_groups_dialog.h"

#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/decals/accessories/screens/accessory_group_widgets.h"
#include "game/decals/accessories/screens/accessory_groups_view_dialog.h"
#include "game/decals/community/community_groups_preview_controller.h"
#include "game/tuning/tuning_context.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/pop_ups/are_you_sure_dialog.h"

namespace game {

// Expects a container that is not null; ShowGroupsList hides the rows of null entries instead of
// calling this. The record's own name is preferred, and the container's name is used only when
// there is no record.
void UICommunityAccessoryGroupItem::Init(std::shared_ptr<CommunityAccessoryGroup> shown,
                                         Callback<std::shared_ptr<CommunityAccessoryGroup>> onSelect, bool isSelected) {
    group = std::move(shown);
    onSelectCallback = std::move(onSelect);
    groupName->SetText(Formatters::FormatGroupName(group->Value ? group->Value->name : group->Name));
    vehicleReferenceName->SetText(group->VehicleRef.value_or(""));
    installsCountText->SetText(Formatters::FormatInstallsCount(group->installCount));
    Select(isSelected);
}

void UICommunityAccessoryGroupItem::OnClick() {
    if (onSelectCallback)
        onSelectCallback(group);
}

void CommunityAccessoryGroupsDialog::OnOpen() {
    group = AccessoryGroupContext::Of(*ctx);
    controller = group->CommunityGroupsController;
    // Created on the first opening and kept for later ones; by then the layout has set both the
    // template and the content node.
    if (!itemsPool)
        itemsPool.emplace(rowTemplate, content);
    CanvasTo3D();
    infoWidget->Init(controller);
    installing = false;
    UpdateSelectedGroupWidget();
    // Hidden before the camera is updated, because the focus goes to the preview only while the
    // car is not visible.
    group->HideVehicle();
    controller->UpdateCameraFocus();
    const auto profile = ctx->gameContext->CurrentPlayerProfile();
    buttonShowClubGroups->interactable = profile && profile->HasClub();
    OnShowLastCreatedGroupsAction();
}

void CommunityAccessoryGroupsDialog::BackButtonActions() {
    controller->Exit();
    // Taken before Close, so that opening the next dialog does not read a member of one that has
    // been closed.
    const auto context = ctx;
    Close();
    UI().Open<AccessoryGroupsViewDialog>(context);
}

void CommunityAccessoryGroupsDialog::OnToggleVehicleVisibilityAction() {
    group->ToggleVehicleVisibility();
    controller->UpdateCameraFocus();
}

void CommunityAccessoryGroupsDialog::OnShowMyGroupsAction() {
    ShowGroupsList(controller->FindByUser(CurrentPlayerProvider::uid));
}

void CommunityAccessoryGroupsDialog::OnShowClubGroups() {
    const auto profile = ctx->gameContext->CurrentPlayerProfile();
    ShowGroupsList(controller->FindByClub(profile ? profile->club : std::string()));
}

void CommunityAccessoryGroupsDialog::OnShowMostInstalledGroupsAction() {
    ShowGroupsList(controller->FindMostInstalled());
}

void CommunityAccessoryGroupsDialog::OnShowLastCreatedGroupsAction() {
    ShowGroupsList(controller->FindLastModified());
}

void CommunityAccessoryGroupsDialog::OnShowGroupsForVehicleAction() {
    ShowGroupsList(controller->FindByVehicle(group->CurrentVehicleCarID()));
}

void CommunityAccessoryGroupsDialog::OnFindByNameAction() {
    ShowGroupsList(controller->FindByName(inputFindByName->GetText()));
}

// Only the answer of the latest search is shown, whatever order the answers come in.
Task<> CommunityAccessoryGroupsDialog::ShowGroupsList(Task<std::shared_ptr<CommunityAccessoryGroupList>> results) {
    // Each search remembers its own number. If searches 1 and 2 are sent and 1 answers late, it
    // finds 1 != 2 and leaves without touching the list. It also leaves the spinner alone, which
    // belongs to search 2 until that one answers.
    const int search = ++searchesSent;
    searching->SetActive(true);
    const auto list = co_await std::move(results);
    if (search != searchesSent)
        co_return;
    searching->SetActive(false);
    auto& lots = list->Lots();
    // A reference to the controller's member taken after the wait, so it reflects a choice made
    // while the search was running.
    const auto& selected = controller->SelectedGroup;
    itemsPool->InitItems(static_cast<int>(lots.size()), [&](int i, UICommunityAccessoryGroupItem& row) {
        if (!lots[i]) {
            LogInfo("Group is empty. Index:{0} of {1}", i, lots.size());
            row.GetNode().SetActive(false);
            return;
        }
        // A reused row may have been hidden for a null entry of an earlier list, so it is switched
        // on again.
        row.GetNode().SetActive(true);
        // Compared by id, since a new answer can bring a different object for the same group.
        row.Init(lots[i], Bind(this, &CommunityAccessoryGroupsDialog::OnSelectAccGroup),
                 selected && selected->id == lots[i]->id);
    });
    emptyList->SetActive(lots.empty());
    // Set without a change event; the field shows the name the filter really holds, which a search
    // of another kind has cleared.
    inputFindByName->SetTextSilently(controller->ValueOfFilterByName());
    // What is shown of the chosen group follows the latest answer, such as its count of installs.
    if (selected)
        for (const auto& entry : lots)
            if (entry && entry->id == selected->id)
                infoWidget->ShowGroupReadOnly(entry);
}

void CommunityAccessoryGroupsDialog::OnSelectAccGroup(std::shared_ptr<CommunityAccessoryGroup> chosen) {
    // Comparing pointers is enough here, because `chosen` comes from one of these rows.
    for (const Ref<UICommunityAccessoryGroupItem>& row : itemsPool->Items())
        row->Select(row->Group() == chosen);
    // Stores the selection that UpdateSelectedGroupWidget reads, so it has to come before that
    // call.
    controller->CreatePreviewGroup(chosen);
    infoWidget->ShowGroupReadOnly(chosen);
    UpdateSelectedGroupWidget();
}

void CommunityAccessoryGroupsDialog::UpdateSelectedGroupWidget() {
    const auto& selected = controller->SelectedGroup;
    buttonRemoveGroup->GetNode().SetActive(selected && controller->IsMyGroup(*selected));
    const bool installed = selected && controller->IsGroupInstalled(*selected);
    layoutInstalled->SetActive(installed);
    layoutInstalling->SetActive(installing);
    buttonInstallGroupOnVehicle->GetNode().SetActive(selected != nullptr);
    // The button is visible for any selected group but can be pressed only when that group is
    // neither on the car nor being installed.
    buttonInstallGroupOnVehicle->interactable = selected && !installed && !installing;
}

void CommunityAccessoryGroupsDialog::OnInstallOnVehicleAction() {
    // The flag is tested here as well as on the button, so a second press during an install starts
    // nothing.
    if (!installing && controller->SelectedGroup)
        InstallSelected();
}

Task<> CommunityAccessoryGroupsDialog::InstallSelected() {
    installing = true;
    UpdateSelectedGroupWidget();
    const bool installed = co_await controller->InstallCurrentGroupOnVehicle();
    // Cleared before the update, which reads it; the same update then finds the group on the car
    // and shows the installed caption.
    installing = false;
    UpdateSelectedGroupWidget();
    // A false result stays without a message, and that includes a group the car already wore.
    if (installed)
        ShowSuccessMessage("The group is on your car. Buy it in the tuning shop to keep it.");
}

// Nothing is removed here; RemoveSelected runs from the confirmation's callback and works on the
// group selected at that moment.
void CommunityAccessoryGroupsDialog::OnRemoveGroupAction() {
    const auto& selected = controller->SelectedGroup;
    if (!selected)
        return;
    UI().Open<AreYouSureDialogTriple>("You are sure to delete a Group " + Formatters::FormatGroupName(selected->Name) +
                                          " ?",
                                      Bind(this, [this] { RemoveSelected(); }));
}

// No selection, a group owned by somebody else and a failed request all come back as false, so
// they share one error message.
Task<> CommunityAccessoryGroupsDialog::RemoveSelected() {
    if (co_await controller->TryRemoveSelectedGroup())
        ShowSuccessMessage("Group deleted!");
    else
        ShowErrorMessage("Group is not deleted, somethings gone wrong!");
}

} // namespace game
