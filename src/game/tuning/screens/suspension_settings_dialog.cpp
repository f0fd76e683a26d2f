/*
 * Lets the player tune the chassis of the car one setting at a time. OnOpen gets the parameters
 * for Rows() and builds a list row from each; a click on a row comes back to the dialog, which
 * keeps the chosen parameter, the part of it being edited and the settings that give the slider
 * its range. The slider and the revert button both write to that part and then redraw through
 * UpdateParameterView, so the numbers shown come from the parameter and not from the slider. The
 * redraw dereferences the current parameter and settings, so a row has to be chosen before it
 * runs.
 */
#include "game/tuning/screens/suspension_settings_dialog.h"

#include "engine/base/log.h"
#include "engine/base/text/enum_name.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/formatting/formatters.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/theme/theme.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

constexpr float markerSize = 0.1f; ///< metres across, of the ball that marks the part being tuned

// A side of NONE falls to the default and gives an empty text; UpdateView hides the caption in
// that case.
std::string SideName(VehicleSide side) {
    switch (side) {
    case VehicleSide::FRONT: return "Front";
    case VehicleSide::BACK: return "Rear";
    case VehicleSide::ALL: return "Both axles";
    default: return "";
    }
}

/// With no zeros at the end: 2.5, 130000, 0.01.
std::string UpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // A finite value is printed with a point and two digits, so the search stops at the point at
    // the latest and cannot eat the zeros of a whole number: 130000.00 becomes "130000." and then
    // loses the point, while 2.50 becomes 2.5 at once.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A small negative such as -0.004 is printed as -0.00 and arrives here as -0, which would look
    // odd beside a slider at zero.
    return text == "-0" ? "0" : text;
}

} // namespace

void SuspensionSettingsScrollItemView::Init(
    const TuningParameter& parameter, Callback<SuspensionSettingsScrollItemView&, const TuningParameter&> onSelect) {
    OnSelectParameterCallback = std::move(onSelect);
    // The row holds its own copy, so the reference passed in need not outlive the call.
    tuningParameter = parameter;
    UpdateView();
}

// Runs from the row's FixedUpdate as well as from Init, which is how the changed mark follows an
// edit without the dialog telling the row. Before Init there is no parameter and the call does
// nothing.
void SuspensionSettingsScrollItemView::UpdateView() {
    if (!tuningParameter)
        return;
    const SuspensionParamSettingData& settings = tuningParameter->Settings->settings;
    ShowOrHide(isDirtyFlag, tuningParameter->Parameter->IsDirty());
    icon->sprite = theme::SpriteOf(settings.icon);
    settingNameText->SetText(settings.settingName);
    settingSideText->SetText(SideName(settings.pos));
    settingSideText->GetNode().SetActive(settings.pos != VehicleSide::NONE);
}

// Hands over the row along with its parameter, so that the dialog can light the border of the one
// that was clicked.
void SuspensionSettingsScrollItemView::OnClick() {
    if (OnSelectParameterCallback && tuningParameter)
        OnSelectParameterCallback(*this, *tuningParameter);
}

void SuspensionSettingsScrollItemView::OnSelect() const {
    border->color = theme::color::accent;
}

void SuspensionSettingsScrollItemView::OnDeselect() const {
    border->color = colors::clear;
}

void VehicleSelectSidePanel::Init(bool canEditAll, bool hasFront, bool hasBack, Callback<VehicleSide> onSideSelected) {
    OnSelected = std::move(onSideSelected);
    // A setting with no sides at all hides the whole panel, not just its buttons.
    GetNode().SetActive(canEditAll || hasFront || hasBack);
    allButton->GetNode().SetActive(canEditAll);
    frontButton->GetNode().SetActive(hasFront);
    backButton->GetNode().SetActive(hasBack);
    ResetSelectors(canEditAll, hasFront, hasBack);
}

// At most one toggle ends up on, in the order both, front, rear. With all three offered it is
// both; with canEditAll false and both axles present, as for camber, it is front.
void VehicleSelectSidePanel::ResetSelectors(bool canEditAll, bool hasFront, bool hasBack) const {
    allButton->SetOnSilently(canEditAll);
    frontButton->SetOnSilently(!canEditAll && hasFront);
    backButton->SetOnSilently(!canEditAll && !hasFront && hasBack);
}

// Sets all three toggles from the side, so one that was already on stays on when it is clicked
// again. The toggles change silently and the listener is told once, at the end.
void VehicleSelectSidePanel::Select(VehicleSide side) {
    allButton->SetOnSilently(side == VehicleSide::ALL);
    frontButton->SetOnSilently(side == VehicleSide::FRONT);
    backButton->SetOnSilently(side == VehicleSide::BACK);
    if (OnSelected)
        OnSelected(side);
}

void SuspensionSettingsDialog::OnEnableDialog() {
    // Read here and kept, so the labels use this unit until the dialog is next enabled.
    units = UnitSystemType{SettingsAssistant::UnitSystemMetricOrImperial.Get()};
}

void SuspensionSettingsDialog::OnOpen() {
    parameters = ctx->Parameters.BuildParamsControllers(Rows());
    // Neither panel has anything to show until a row is chosen.
    HideGroup(layoutSliders, true);
    HideGroup(layoutDescription, true);
    selectSidePanel->GetNode().SetActive(false);

    // The old rows and the references to them go together; otherwise a second opening would list
    // each setting twice or leave views pointing at destroyed rows.
    content->DestroyChildren();
    views.clear();
    for (const TuningParameter& parameter : parameters) {
        SuspensionSettingsScrollItemView& row = scrollViewItemTemplate.Create(*content);
        row.Init(parameter, Bind(this, &SuspensionSettingsDialog::OnSelectParameterAction));
        // The layout paints the border in the accent colour, so a new row would look selected
        // without this.
        row.OnDeselect();
        views.emplace_back(row);
    }
    if (!views.empty())
        views.front()->button->Select();

    gizmoSphere.SetSettings(theme::color::accent, markerSize);
    gizmoSphere.CreateInGame(ctx->CurrentVehicle->GetNode());
    gizmoSphere.SetActive(false);
}

void SuspensionSettingsDialog::BackButtonActions() {
    // The ball is created on the car's node and not in the dialog, so it has to be removed
    // explicitly before the dialog closes.
    gizmoSphere.DestroyInGame();
    Close();
}

// Moves the ball to the centre of mass on each physics step, so it follows both the slider and a
// moving car. The checks cover a dialog with no context or car yet, and the time before the ball
// is created or after it is destroyed.
void SuspensionSettingsDialog::FixedUpdate() {
    if (const Ref<CarSettings> car = ctx ? ctx->CurrentVehicle : nullptr; car && car->com && gizmoSphere.IsCreated())
        gizmoSphere.UpdatePosition(car->com->Position());
}

void SuspensionSettingsDialog::OnSelectParameterAction(SuspensionSettingsScrollItemView& item,
                                                       const TuningParameter& parameter) {
    ShowGroup(layoutSliders, true);
    currentMainTuningParameter = parameter;
    const CarSettingsInShopScriptable& asset = *parameter.Settings;
    // Starts on the whole parameter if both axles can be edited together or if there are no
    // separate axles, and on the front part otherwise. This has to agree with the toggle that
    // ResetSelectors marks, or the slider would edit another side than the one shown.
    currentParameter =
        asset.canEditAllInOne || !parameter.Parameter->Front() ? parameter.Parameter : parameter.Parameter->Front();
    currentParameterSettings = &asset.settings;
    // Clears every row first, so that only the clicked one is lit, whichever was chosen before.
    for (const Ref<SuspensionSettingsScrollItemView>& view : views)
        view->OnDeselect();
    item.OnSelect();

    const bool paired = static_cast<bool>(parameter.Parameter->Front());
    // A parameter with a front part counts as having both axles; one without it offers no side,
    // and the panel disappears.
    selectSidePanel->Init(asset.canEditAllInOne && paired, paired, paired,
                          Bind(this, &SuspensionSettingsDialog::OnSideSelected));
    infoButton->SetActive(!asset.settings.description.empty());
    // Closes a description left open from the row before, whose text would no longer fit.
    HideGroup(layoutDescription, true);
    UpdateParameterView();

    const SuspensionSettings key = parameter.Parameter->Type();
    if (key != SuspensionSettings::CAR_WEIGHT)
        additionalValueText->SetText("");
    gizmoSphere.SetActive(key == SuspensionSettings::CENTER_OF_MASS);
}

void SuspensionSettingsDialog::OnSideSelected(VehicleSide side) {
    if (!currentMainTuningParameter)
        return;
    // Picks the range and labels for the side, then the part of the parameter to match. The two
    // fall back separately: missing settings give the row's own, and a missing part gives the
    // whole parameter.
    const SuspensionParamSettingData* settings = currentMainTuningParameter->GetSettingsBySide(side);
    // A side that the row has no settings of keeps the row's own.
    currentParameterSettings = settings ? settings : &currentMainTuningParameter->Settings->settings;
    const auto& whole = currentMainTuningParameter->Parameter;
    currentParameter = side == VehicleSide::FRONT ? whole->Front() : side == VehicleSide::BACK ? whole->Back() : whole;
    if (!currentParameter)
        currentParameter = whole;
    UpdateParameterView();
}

// The redraw reads the value back from the parameter, so the label shows what the parameter holds
// after Set.
void SuspensionSettingsDialog::OnChangedSlider(float value) {
    if (!currentParameter)
        return;
    currentParameter->Set(value);
    UpdateParameterView();
}

void SuspensionSettingsDialog::RevertDefaultParameterValueAction() {
    if (!currentParameter)
        return;
    currentParameter->RevertDefaultValue();
    UpdateParameterView();
}

void SuspensionSettingsDialog::ShowInfoPanel() {
    const bool any = currentParameterSettings && !currentParameterSettings->description.empty();
    ShowOrHide(layoutDescription, any);
    layoutDescription->GetNode().SetActive(any);
    if (any)
        descriptionText->SetText(currentParameterSettings->description);
}

void SuspensionSettingsDialog::HideInfoPanel() {
    HideGroup(layoutDescription, true);
}

void SuspensionSettingsDialog::UpdateParameterView() {
    const SuspensionParamSettingData& settings = *currentParameterSettings;
    // The handler is taken off while the controls are loaded, so loading cannot write to the
    // parameter, and is put back at the end. As each redraw subscribes again, leaving this out
    // would add one more handler every time.
    slider->onValueChanged.UnsubscribeAll();
    slider->SetWholeNumbers(settings.wholeNumbers);
    stockSlider->SetWholeNumbers(settings.wholeNumbers);
    settingTitle->SetText(settings.settingName);
    LabelStockValue->SetText(fmt::format("Stock {:.2f}", currentParameter->Default()));
    // The range has to be set before the values below, or a value could be clamped to the limits
    // of the previous row.
    ApplySliderLabelSettings();
    revertToParameterChangeButton->interactable = currentParameter->IsDirty();
    // The number is the parameter's own: the slider may have clamped it to the range of the row before.
    stockSlider->SetValueSilently(currentParameter->Default());
    slider->SetValueSilently(currentParameter->Current());
    UpdateCurrentValue(currentParameter->Current());
    slider->onValueChanged.Subscribe(Bind(this, &SuspensionSettingsDialog::OnChangedSlider));
}

void SuspensionSettingsDialog::ApplySliderLabelSettings() {
    const SuspensionParamSettingData& settings = *currentParameterSettings;
    slider->SetRangeSilently(settings.minValue, settings.maxValue);
    stockSlider->SetRangeSilently(settings.minValue, settings.maxValue);
    if (settings.ignoreMainValues)
        LogInfo("SELECTED SUB val: max: {}  min:{}", settings.maxValue, settings.minValue);
}

void SuspensionSettingsDialog::UpdateCurrentValue(float value) {
    const SuspensionParamSettingData& settings = *currentParameterSettings;
    // Two members differ only in the case of the first letter: labelCurrentValue is the node that
    // is switched on or off, LabelCurrentValue the text on it.
    labelCurrentValue->SetActive(settings.showCurrentValue);
    switch (settings.measurementType) {
    case MeasurementType::Weight: {
        const WeightUnit unit = units == UnitSystemType::IMPERIAL ? WeightUnit::Pounds : WeightUnit::Kilograms;
        LabelCurrentValue->SetText(Formatters::FormatVehicleSettingsValues(value, unit));
        additionalValueText->SetText("Total weight: " + Formatters::FormatVehicleSettingsValues(
                                                            ctx->CurrentVehicle->carRigidbody->Mass(), unit));
        break;
    }
    case MeasurementType::Height:
        // The parameter is in metres and only the label is converted: 0.25 reads as 25 cm or 9.8
        // in.
        LabelCurrentValue->SetText(units == UnitSystemType::IMPERIAL ? fmt::format("{:.1f} in", value * 39.37f)
                                                                     : fmt::format("{:.0f} cm", value * 100));
        break;
    case MeasurementType::None: LabelCurrentValue->SetText(UpToTwoDecimals(value)); break;
    }
}

} // namespace game
