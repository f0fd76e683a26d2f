#pragma once

#include "game/tuning/parameters/vehicle_parameters_manager.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/formatting/unit_converter.h"
#include "game/ui/kit/item_template.h"
#include "game/vehicle/effects/runtime_gizmo_sphere.h"

namespace engine {
class Button;
class Slider;
class Toggle;
} // namespace engine

namespace game {

class SuspensionSettingsDialog;

/// One row of the suspension screen: a setting, its side, and whether it has changed.
class SuspensionSettingsScrollItemView final : public Component {
public:
    static void Layout(SuspensionSettingsScrollItemView& row);

    void Init(const TuningParameter& parameter,
              Callback<SuspensionSettingsScrollItemView&, const TuningParameter&> onSelect);
    /// Follows the parameter: the changed mark shows while it differs from its value on entry.
    void UpdateView();
    void OnClick();
    void OnSelect() const;
    void OnDeselect() const;

    Ref<engine::Button> button;
    Ref<UiImage> icon;
    Ref<UiImage> border;
    Ref<UiText> settingNameText;
    Ref<UiText> settingSideText;
    Ref<UiGroup> isDirtyFlag;

private:
    void FixedUpdate() override { UpdateView(); }

    std::optional<TuningParameter> tuningParameter;
    Callback<SuspensionSettingsScrollItemView&, const TuningParameter&> OnSelectParameterCallback;
};

/// Both axles, the front or the rear: which part of a paired setting the slider edits.
class VehicleSelectSidePanel final : public Component {
public:
    static void Layout(VehicleSelectSidePanel& panel);

    void Init(bool canEditAll, bool hasFront, bool hasBack, Callback<VehicleSide> onSideSelected);
    /// Marks the first side offered, without telling.
    void ResetSelectors(bool canEditAll, bool hasFront, bool hasBack) const;
    void Select(VehicleSide side);
    void SelectAll() { Select(VehicleSide::ALL); }
    void SelectFront() { Select(VehicleSide::FRONT); }
    void SelectBack() { Select(VehicleSide::BACK); }

    Ref<engine::Toggle> allButton, frontButton, backButton;

private:
    Callback<VehicleSide> OnSelected;
};

/// The chassis of the car in the studio: one row for each setting, edited with a slider, beside the hydraulics so
/// that the player can try the car, and a ball at its centre of mass while that is edited. Every move goes through
/// the registry, so the build and the car change at once; the shop then decides what stays.
class SuspensionSettingsDialog final : public BaseTuningDialog {
public:
    /// The rows it offers, in their order.
    static std::span<const CarSettingsInShopScriptable> Rows();

    void OnOpen();
    void BackButtonActions() override;

    void OnSelectParameterAction(SuspensionSettingsScrollItemView& item, const TuningParameter& parameter);
    void OnSideSelected(VehicleSide side);
    void OnChangedSlider(float value);
    void RevertDefaultParameterValueAction();
    void SetActiveGizmoSphere(bool active) { gizmoSphere.SetActive(active); }
    void ShowInfoPanel();
    void HideInfoPanel();
    void ResetVehicle() { ctx->ResetVehicle(); }

    ItemTemplate<SuspensionSettingsScrollItemView> scrollViewItemTemplate;
    Ref<Node> content;
    Ref<UiGroup> layoutSliders;
    Ref<UiGroup> layoutDescription;
    Ref<Node> labelCurrentValue;
    Ref<VehicleSelectSidePanel> selectSidePanel;
    Ref<Node> infoButton;
    Ref<UiText> settingTitle;
    Ref<UiText> LabelCurrentValue;
    Ref<UiText> descriptionText;
    Ref<engine::Slider> slider;
    Ref<UiText> LabelStockValue;
    Ref<engine::Slider> stockSlider;
    Ref<engine::Button> revertToParameterChangeButton;
    Ref<UiText> additionalValueText;

private:
    void OnEnableDialog() override;
    void FixedUpdate() override;
    void UpdateParameterView();
    void ApplySliderLabelSettings();
    void UpdateCurrentValue(float value);

    RuntimeGizmoSphere gizmoSphere;
    std::vector<Ref<SuspensionSettingsScrollItemView>> views;
    std::optional<TuningParameter> currentMainTuningParameter;
    std::shared_ptr<IVehicleParameter> currentParameter;
    const SuspensionParamSettingData* currentParameterSettings = nullptr;
    std::vector<TuningParameter> parameters;
    UnitSystemType units = UnitSystemType::METRIC;
};

} // namespace game
