#pragma once

#include "game/decals/accessories/accessory_group_context.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

class AccGroupItemView;
class UIAccessoryGroupEditWidget;
class UIAccessoryGroupInfoWidget;

/// The car's accessory groups: pick one to move, turn or scale it with the gizmo, mirror, copy, rename or delete it,
/// hang it on the bed, edit its parts, and publish it; or browse what other players published.
class AccessoryGroupsViewDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void UpdateButtonsView();
    void OnSelectGroupAction(AccessoryGroupTuner::Group group);
    void OnAddGroupAction();
    void OnCopyGroupAction();
    void OnRenameGroupAction();
    void OnRemoveGroupAction();
    void OnAttachToBedAction(bool attach);
    void OnEditSelectedGroupAction();
    void OnCommunityButtonAction();
    void BuildList();

    Ref<Node> groupsContent;
    ItemTemplate<AccGroupItemView> groupTemplate;
    Ref<Node> emptyList;
    Ref<UIAccessoryGroupInfoWidget> groupInfoWidget;
    Ref<UIAccessoryGroupEditWidget> editWidget;
    Ref<UiText> groupsCountText;
    Ref<engine::Button> buttonCommunityGroups, buttonAddGroup, buttonEditGroup, buttonDeleteGroup, buttonRenameGroup;
    Ref<engine::Toggle> buttonAttachToBed;

private:
    void OnDialogClose() override;
    void FixedUpdate() override;
    void InitAttachToBedButton();
    bool CheckLimitAndShowMessage() const;
    void PlaceOnBonnet(AccessoryGroupTransform& added) const;
    void Rename(std::string name);
    void RemoveSelected();

    std::shared_ptr<AccessoryGroupContext> group;
    std::shared_ptr<AccessoryGroupTuningController> controller;
    std::optional<UIItemsPool<AccGroupItemView>> itemsPool;
    bool leaving = false;
};

} // namespace game
