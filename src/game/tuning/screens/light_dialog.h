#pragma once

#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/tuning/screens/placing_tools.h"
#include "game/ui/controls/quarlen_dropdown.h"
#include "game/vehicle/lights/lights_factory.h"

namespace game {

class VehicleLightsTuning;

/// A lamp of the catalogue, or one on the car, in a list of the lights screen.
class AdditionalLightItemView final : public Component {
public:
    static void Layout(AdditionalLightItemView& item);

    void Init(VehicleAdditionalLightDataItem entry, int itemIndex,
              Callback<const VehicleAdditionalLightDataItem&> onEntry, Callback<int> onIndex);
    void OnSelected();

    Ref<UiModelPicture> content;
    Ref<UiText> labelText;
    Ref<engine::Toggle> selector; ///< lit for the lamp being placed
    int index = 0;
    VehicleAdditionalLightDataItem item;

private:
    Callback<const VehicleAdditionalLightDataItem&> onSelectedAction;
    Callback<int> OnSelectedIndex;
};

/// Extra lamps on the car: taken from a catalogue, placed with the gizmo, copied and removed, each with the
/// function that decides when it glows. The build's list follows the lamps after every change, and once more on
/// leaving, which takes in the last moves.
class LightDialog final : public BaseTuningDialog {
public:
    void OnOpen();
    void BackButtonActions() override;

    void UpdateViews();
    void CheckSelectedAndDisablePanel();
    bool HasAdditionalLights() const;
    void OpenAddLightWidget();
    void OnAddNewLight(const VehicleAdditionalLightDataItem& item);
    void CopySelectedlight();
    Task<> DeleteSelectedLight();
    void SelectByIndex(int index);
    void OnLightTypeChanged(const IDropdownOption& option);
    void LightsOn();

    /// The functions offered, in their order.
    static const std::vector<QuarlenDropdownOption>& LightTypeOptions();

    Ref<Node> addPanel; ///< the catalogue
    Ref<Node> catalogueContent;
    Ref<Node> installedContent;
    Ref<Node> installedItemsPanel;
    Ref<Node> installedLightEditPanel;
    Ref<Node> editPanel;
    Ref<Node> toolsPanel; ///< the gizmo's, shown with the edit tools
    Ref<engine::Button> addButton;
    Ref<QuarlenDropdown> lightTypesDropdown;
    ItemTemplate<AdditionalLightItemView> itemTemplate;
    PlacingTools placing;

private:
    void OnDialogClose() override;
    void EditSelected();
    void HideCatalogue();

    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    std::shared_ptr<VehicleLightsTuning> lightTuning;
    bool catalogueFilled = false;
};

} // namespace game
