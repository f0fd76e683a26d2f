#pragma once

#include "game/tuning/rims/custom_rims_manager.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

class MoveRotateScalePanelFull;
class UIRedoUndoWidget;
class UndoRedoSystem;

/// How the rim editor opens.
enum class RimsStatus { NONE, NEW, EDIT, CLONE_FROM_CAR };

/// A row of the editor's part list.
class RimsPartsScrollItemView final : public Component {
public:
    static void Layout(RimsPartsScrollItemView& row);

    void Init(std::shared_ptr<RimsPartData> record, Callback<RimsPartsScrollItemView&> onSelected);
    void Select();
    /// The chosen part turns in its row.
    void OnSelect() const;
    void OnDeselect() const;

    Ref<UiModelPicture> part3DHolder;
    Ref<UiText> nameText;
    Ref<UiText> detailText;
    Ref<Node> borderSelectedImage;
    std::shared_ptr<RimsPartData> data;

private:
    Callback<RimsPartsScrollItemView&> onSelected;
};

/// Builds a custom rim: the car steps aside, the rim floats before the camera, and the shared gizmo moves, turns and
/// sizes the selected part, with a history to undo. Parts come from the catalogue, and are copied, removed, mirrored,
/// spun and painted here; the arrows step through the base rims. Back saves the rim and returns to the rims screen.
class RimsEditDialog final : public BaseTuningDialog {
public:
    /// The manager of the rims screen, how to begin, and for a clone the car whose rim is copied.
    void OnOpen(std::shared_ptr<CustomRimsManager> manager, RimsStatus status, std::shared_ptr<CarData> car = nullptr);
    void BackButtonActions() override;

    void AddNewPart();
    void OnSelectedNewAccessory(int id);
    void Copy();
    void RemovePart();
    void EnableSpin(bool on);
    void EnableMirror(bool on);
    void ChangeRimBaseNext();
    void ChangeRimBasePrevius();
    void ChangeMaterial(int slotIndex);
    void OnSelectPart(RimsPartsScrollItemView& view);
    void OnChangeTransformGizmos();
    void UpdateContent();
    /// A step of the chosen tool along one of the rim's axes, for keys and pads, which cannot drag the gizmo: a
    /// centimetre, 15 degrees or a tenth of the size. Each is one entry of the history.
    void Nudge(int axis, int direction);
    void NudgeLeft() { Nudge(2, -1); }
    void NudgeRight() { Nudge(2, 1); }
    void NudgeDown() { Nudge(1, -1); }
    void NudgeUp() { Nudge(1, 1); }
    void NudgeIn() { Nudge(0, -1); }
    void NudgeOut() { Nudge(0, 1); }

    const std::vector<Ref<RimsPartsScrollItemView>>& Items() const { return partsItemsScrollView; }
    CustomRimsManager& Manager() const { return *RimsManager; }

    /// What the material dropdown offers, in its order.
    static constexpr MaterialSlot slots[] = {MaterialSlot::NONE,       MaterialSlot::RIMS,   MaterialSlot::RIMS_ALT,
                                             MaterialSlot::BODY,       MaterialSlot::BODY_2, MaterialSlot::CHROME,
                                             MaterialSlot::ACCESSORIES};

    Ref<Node> content;
    Ref<UiText> partsCounter;
    Ref<UiText> baseText;
    Ref<Node> editLayout;
    Ref<engine::Toggle> spinCheck;
    Ref<engine::Toggle> mirrorCheck;
    Ref<engine::Dropdown> materialDropdown;
    Ref<MoveRotateScalePanelFull> tools;
    Ref<UIRedoUndoWidget> undoRedo;
    ItemTemplate<RimsPartsScrollItemView> itemTemplate;

    std::string currentSelectedRimBaseID;
    int rimBaseCounter = 0;

private:
    void OnDialogClose() override;
    void UpdateRimPartsViewItems();
    void UpdatePartsCount();
    void UpdateBaseText();
    void SelectFirstPart();
    void SelectLastPart();
    void SelectById(const std::string& uid);
    void ChangeBase(const std::string& id);
    void TargetSelectedPart();
    void OnEndMoving();

    std::shared_ptr<CustomRimsManager> RimsManager;
    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    std::vector<Ref<RimsPartsScrollItemView>> partsItemsScrollView;
    bool isEnabledAddNewPartsDialog = false;
};

/// The catalogue of parts to add to a rim: the rim parts first, then every other accessory. Leaving it chooses none.
class RimPartsCatalogueDialog final : public BasePopUpDialog {
public:
    class Item final : public Component {
    public:
        static void Layout(Item& item);
        void Init(int id, const std::string& name, Callback<int> onChosen);
        void Choose();

        Ref<UiModelPicture> picture;
        Ref<UiText> label;

    private:
        int id = 0;
        Callback<int> onChosen;
    };

    void OnOpen(Callback<int> onChosen);
    void BackButtonActions() override { Choose(0); }
    void Choose(int id);
    void Cancel() { Choose(0); }

    Ref<Node> rimParts;
    Ref<Node> otherParts;
    ItemTemplate<Item> itemTemplate;

private:
    Callback<int> onChosen;
};

} // namespace game
