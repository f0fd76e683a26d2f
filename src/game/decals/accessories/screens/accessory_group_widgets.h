#pragma once

#include "game/core/records/ids.h"
#include "game/decals/accessories/accessory_tuning_controllers.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

class AccessoriesGizmos;
class CommunityGroupsPreviewController;
class MoveRotateScalePanelFull;
class UIRedoUndoWidget;
class UndoRedoSystem;
struct CommunityAccessoryGroup;

/// One group of the car in the groups screen's list.
class AccGroupItemView final : public Component {
public:
    static void Layout(AccGroupItemView& row);

    void Init(AccessoryGroupTuner::Group group, Callback<AccessoryGroupTuner::Group> onSelect, bool isSelected);
    void Select(bool on);
    void OnClick();

    Ref<UiModelPicture> preview3DHolder;
    Ref<UiText> groupName;
    Ref<UiText> partsCount;
    Ref<Node> selectMask;
    Ref<Node> attachToBedBadge;
    Ref<Node> copyBadge;
    Ref<Node> mirrorBadge;

private:
    AccessoryGroupTuner::Group group;
    Callback<AccessoryGroupTuner::Group> onSelect;
};

/// The pose tools of the selected group: the gizmo's tool, undo and redo, the mirror, and a copy.
class UIAccessoryGroupEditWidget final : public UIBaseWidget {
public:
    static void Layout(UIAccessoryGroupEditWidget& widget);

    /// `onMirrored` follows each switch of the mirror.
    void Init(std::shared_ptr<AccessoryGroupTuningController> groupController, Action onCopySelected,
              Action onMirrored);
    void UpdateViewsOfSelected();
    void OnTransformToolChanged();
    void OnMirrorToggled(bool on);
    void OnCopy();
    /// The gizmo lets go, and the camera orbits the car again.
    void BackButtonActions();

    Ref<MoveRotateScalePanelFull> transformingPanel;
    Ref<UIRedoUndoWidget> redoUndoWidget;
    Ref<engine::Toggle> buttonMirror;
    Ref<engine::Button> buttonCopy;

private:
    using UIBaseWidget::Init;

    void FixedUpdate() override;
    void OnEndMoving();
    void OnUndoOrRedo();
    void SavePoses() const;

    std::shared_ptr<AccessoryGroupTuningController> controller;
    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    Action onCopySelected;
    Action onMirrored;
};

/// What the community knows of the selected group, and the way to publish it.
class UIAccessoryGroupInfoWidget final : public UIBaseWidget {
public:
    static void Layout(UIAccessoryGroupInfoWidget& widget);

    void Init(std::shared_ptr<CommunityGroupsPreviewController> communityController);
    /// A group copied from another is not the player's to publish, so nothing is shown for it. An answer that comes
    /// after another group has been selected is dropped.
    Task<> SelectGroup(std::shared_ptr<AccessoryGroup> group);
    void ShowGroupReadOnly(std::shared_ptr<CommunityAccessoryGroup> record);
    void OnPublishAction();
    void ShowLoading();
    void HideLoading();
    void ShowPublishButton(bool show);

    Ref<UiText> groupName, publishAt, publishBy, updateAt, readPermission, writePermission, installsCount;
    Ref<Node> infoWidget, layoutCopyOfOtherGroup, layoutPublishNotAllowed, loadingLayout;
    Ref<engine::Button> buttonPublish;

private:
    using UIBaseWidget::Init;

    void UpdateInfo();
    void UpdateButtons();
    void UpdateLayouts();
    Task<> UpdatePublisherName(UID ownerId);
    Task<> SaveCommunityGroup();

    std::shared_ptr<CommunityGroupsPreviewController> controller;
    std::shared_ptr<CommunityAccessoryGroup> currentCommunityGroupData;
    std::shared_ptr<AccessoryGroup> currentLocalGroupData;
    bool canCurrentGroupBePublished = false;
    bool isMyGroup = false;
};

} // namespace game
