#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/decals/editing/decal_groups_tuning_controller.h"
#include "game/decals/trackable.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

class UICameraSideSwitcherWidget;

/// One group in the list: its name, side and surface, whether it is a copy, mirrored or on the bed, and the marks
/// of what this visit changed.
class UIDecalGroupItemView final : public Component {
public:
    static void Layout(UIDecalGroupItemView& row);

    void Init(const DecalGroupTransform& group, Sprite icon, Action onSelect, bool isSelected);
    void Click() const { OnSelectCallback(); }
    void ShowCopyBadge(bool show) const { badgeCopy->SetActive(show); }
    void ShowMirrorBadge(bool show) const { badgeMirror->SetActive(show); }
    void ShowAttachedToBedBadge(bool show) const { badgeAttachedToBed->SetActive(show); }
    void Select(bool on) const;

    Ref<UiText> groupName, groupSidePosition, groupPlacement;
    Ref<UiImage> image;
    Ref<UiModelPicture> preview3DHolder;
    Ref<engine::Toggle> selectMask;
    Ref<Node> badgeCopy, badgeAttachedToBed, badgeMirror;
    TrackableItemUI badges;
    Action OnSelectCallback;
};

/// The rows of the car's groups, with the chosen one marked.
class UIDecalGroupsViewWidget final : public Component {
public:
    void Init(const std::vector<DecalsTuner::Group>& groups, const DecalsTuner::Group& selected,
              std::function<void(DecalsTuner::Group)> onSelect);

    Ref<Node> parent;
    ItemTemplate<UIDecalGroupItemView> itemTemplate;

private:
    std::function<void(DecalsTuner::Group)> onSelectGroupAction;
    Ref<UIDecalGroupItemView> selectedItem;
};

/// The car's decal groups: how many decals it wears against the limit, a new group on a chosen side, and for the
/// chosen group its removal, name, mirror image, place on the bed and the editor. The camera looks from a side of
/// the player's choice. Nothing is bought here: the tuning shop prices the build.
class UIDecalGroupsViewDialog final : public BaseTuningDialog {
public:
    /// Without a controller it starts a new visit, as from the tuning menu.
    void OnOpen(std::shared_ptr<DecalGroupsTuningController> groupsController = nullptr);
    void BackButtonActions() override;

    void NewGroup();
    void RemoveSelectedGroup();
    void EditSelectedGroup();
    void RenameGroup();
    void ToggleMirror(bool state);
    void ToggleAttachToBed(bool state);
    void CancelSidePopUp() { ShowSidePopUp(false); }

    Ref<UICameraSideSwitcherWidget> cameraSideSwitcherWidget, cameraSideSwitcherWidgetByPopUp;
    Ref<UIDecalGroupsViewWidget> decalGroupsViewWidget;
    Ref<UiText> textDecalsLimit;
    Ref<Node> layoutSelectSidePopUp, layoutEditSelectedGroup, emptyList;
    Ref<Node> layoutGroups, layoutView; ///< hidden while the side of a new group is asked
    Ref<engine::Toggle> buttonMirrorSelectedGroup, buttonAttachToBedSelectedGroup;

private:
    void RefreshList();
    void ShowSidePopUp(bool show);
    void SetUpCameraControls();
    void SelectGroup(DecalsTuner::Group group);
    void AddGroupOnSide(DecalSide side);
    void Rename(std::string name);

    std::shared_ptr<DecalGroupsTuningController> controller;
};

} // namespace game
