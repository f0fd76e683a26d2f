#pragma once

#include "game/decals/accessories/accessory_group_context.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class CommunityGroupsPreviewController;
class UIAccessoryGroupInfoWidget;
struct CommunityAccessoryGroup;
struct CommunityAccessoryGroupList;

/// One published group in the browser's list.
class UICommunityAccessoryGroupItem final : public Component {
public:
    static void Layout(UICommunityAccessoryGroupItem& row);

    void Init(std::shared_ptr<CommunityAccessoryGroup> group,
              Callback<std::shared_ptr<CommunityAccessoryGroup>> onSelect, bool isSelected);
    void Select(bool isSelected) { selectMask->SetActive(isSelected); }
    void OnClick();
    const std::shared_ptr<CommunityAccessoryGroup>& Group() const { return group; }

    Ref<UiText> groupName, vehicleReferenceName, installsCountText;
    Ref<Node> selectMask;

private:
    std::shared_ptr<CommunityAccessoryGroup> group;
    Callback<std::shared_ptr<CommunityAccessoryGroup>> onSelectCallback;
};

/// What other players published: the newest, the most installed, the player's own, their club's, those made on this
/// car's model, or by name. The chosen one stands beside the car, to be installed on it; the player's own can be
/// removed from the community.
class CommunityAccessoryGroupsDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void OnToggleVehicleVisibilityAction();
    void OnShowMyGroupsAction();
    void OnShowClubGroups();
    void OnShowMostInstalledGroupsAction();
    void OnShowLastCreatedGroupsAction();
    void OnShowGroupsForVehicleAction();
    void OnFindByNameAction();
    void OnSelectAccGroup(std::shared_ptr<CommunityAccessoryGroup> group);
    void OnInstallOnVehicleAction();
    void OnRemoveGroupAction();

    Ref<UIAccessoryGroupInfoWidget> infoWidget;
    Ref<Node> content;
    ItemTemplate<UICommunityAccessoryGroupItem> rowTemplate;
    Ref<Node> emptyList;
    Ref<Node> searching;
    Ref<engine::TextField> inputFindByName;
    Ref<engine::Button> buttonInstallGroupOnVehicle, buttonRemoveGroup, buttonShowClubGroups;
    Ref<Node> layoutInstalled, layoutInstalling;

private:
    Task<> ShowGroupsList(Task<std::shared_ptr<CommunityAccessoryGroupList>> results);
    Task<> InstallSelected();
    Task<> RemoveSelected();
    void UpdateSelectedGroupWidget();

    std::shared_ptr<AccessoryGroupContext> group;
    std::shared_ptr<CommunityGroupsPreviewController> controller;
    std::optional<UIItemsPool<UICommunityAccessoryGroupItem>> itemsPool;
    int searchesSent = 0;
    bool installing = false;
};

} // namespace game
