/*
 * Edits the neon of a car: its type, its colours and the duration of its colour change. The colour
 * items on the screen are the working copy; ApplyColorsToCar reads them back into the build's
 * record and refreshes the car from it. A colour from the picker passes through NeonDialog to the
 * panel, which updates the selected item and applies the list. NeonDialog::OnOpen must hand the
 * panel its car, record and picker before any colours are loaded.
 */
#include "game/tuning/screens/neon_dialog.h"

#include "engine/base/json/content.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "game/ui/controls/color_picker_widget.h"
#include "game/ui/kit/kit.h"
#include "game/vehicle/car/car_settings.h"

namespace game {
namespace {

constexpr Color staticStart{1, 0, 0, 1};
constexpr Color addedColor{0, 0, 1, 1};

void RefreshNeonOn(CarSettings& car, const VehicleData& data) {
    car.vehicleTuner->RefreshNeonOnCar(data);
}

} // namespace

void NeonColorsConfig::Describe(Fields& fields) {
    fields("startingSequence", startingSequence);
    fields("presets", presets);
}

const NeonColorsConfig& NeonColorsConfig::Get() {
    // The file is read on the first call and kept for the run of the program, so later edits to it
    // are not seen.
    static const NeonColorsConfig config = ReadContent<NeonColorsConfig>("tuning/neon.json");
    return config;
}

void NeonColorItemView::Init(NeonColorsPanel& owner, Color color, int itemIndex) {
    panel = owner;
    index = itemIndex;
    UpdateColor(color);
}

void NeonColorItemView::UpdateColor(Color color) {
    imageColor->color = color;
}

Color NeonColorItemView::Value() const {
    return imageColor->color;
}

void NeonColorItemView::Selected() {
    selector->SetOnSilently(true);
}

void NeonColorItemView::DeSelected() {
    selector->SetOnSilently(false);
}

// The item passes itself on, as the panel must clear the marks of its siblings, which the item
// does not know.
void NeonColorItemView::OnClick() {
    if (panel)
        panel->OnSelectedColor(*this);
}

void NeonColorsPanel::Init(Ref<CarSettings> car, std::shared_ptr<VehicleData> data, Ref<ColorPickerWidget> picker) {
    vehicle = std::move(car);
    vehicleData = std::move(data);
    colorPickerWidget = std::move(picker);
}

// Fits the stored colours to the type. NONE leaves them alone, so they return when neon is
// switched on again. Going from three custom colours to STATIC keeps the first and drops the
// others; going back to CUSTOM then finds one colour, which is not more than 1, and loads the
// starting sequence.
void NeonColorsPanel::OnChangedNeonType(CarNeonType type) {
    currentSelectedColorNumber = 0;
    const std::vector<Color>& stored = vehicleData->tuning->neonColors;
    switch (type) {
    case CarNeonType::NONE: Hide(); break;
    case CarNeonType::CUSTOM:
        if (stored.size() > 1)
            LoadVehicleColorsList(stored);
        else
            LoadColorsList(NeonColorsConfig::Get().startingSequence);
        Show();
        break;
    case CarNeonType::STATIC:
        LoadOneColor(stored.empty() ? staticStart : stored.front());
        Hide();
        break;
    default: break;
    }
}

// The record is written from the new items, so the list makes a round trip through the screen
// before it reaches the car.
void NeonColorsPanel::LoadVehicleColorsList(std::vector<Color> colors) {
    currentSelectedColorNumber = 0;
    SpawnNeonColors(colors);
    ApplyColorsToCar();
}

void NeonColorsPanel::LoadColorsList(const std::vector<Color>& colors) {
    vehicleData->tuning->neonColors = colors;
    LoadVehicleColorsList(colors);
}

// Takes the colour by value because the caller may pass the front of the very list that is
// replaced here. The single item is created even though its panel gets hidden: OnChangeColor edits
// item 0, and the record is rebuilt from the items. The car is not refreshed here; ChangeNeonType
// does so afterwards.
void NeonColorsPanel::LoadOneColor(Color color) {
    currentSelectedColorNumber = 0;
    vehicleData->tuning->neonColors = {color};
    SpawnNeonColors({color});
    colorPickerWidget->SetColorWithoutNotify(color);
}

void NeonColorsPanel::SpawnNeonColors(const std::vector<Color>& colors) {
    content->DestroyChildren();
    // Goes together with destroying the children, as these references point to the items just
    // removed.
    spawnedColorItems.clear();
    for (const Color color : colors) {
        NeonColorItemView& item = itemTemplate.Create(*content);
        // The size before the item is added is its index: the first gets 0, the second 1.
        item.Init(*this, color, static_cast<int>(spawnedColorItems.size()));
        spawnedColorItems.emplace_back(item);
    }
    CheckIfButtonAddCanBeEnabled();
    SelectFirst();
}

void NeonColorsPanel::SelectFirst() {
    if (spawnedColorItems.empty())
        return;
    currentSelectedColorNumber = 0;
    OnSelectedColor(*spawnedColorItems.front());
}

void NeonColorsPanel::OnSelectedColor(NeonColorItemView& item) {
    for (const Ref<NeonColorItemView>& each : spawnedColorItems)
        each->DeSelected();
    item.Selected();
    currentSelectedColorNumber = item.index;
    // The picker starts from the colour being edited, so that a small change stays near it.
    colorPickerWidget->SetColorWithoutNotify(item.Value());
}

// An index outside the list changes no item, but the list is still written and the car refreshed.
void NeonColorsPanel::OnChangeColor(Color color) {
    if (currentSelectedColorNumber >= 0 && currentSelectedColorNumber < std::ssize(spawnedColorItems))
        spawnedColorItems[currentSelectedColorNumber]->UpdateColor(color);
    ApplyColorsToCar();
}

void NeonColorsPanel::AddNewColorItem() {
    // The button is hidden at the limit as well; this check holds it for callers that do not go
    // through the button.
    if (spawnedColorItems.size() >= maxColors)
        return;
    NeonColorItemView& item = itemTemplate.Create(*content);
    item.Init(*this, addedColor, static_cast<int>(spawnedColorItems.size()));
    spawnedColorItems.emplace_back(item);
    CheckIfButtonAddCanBeEnabled();
    ApplyColorsToCar();
    OnSelectedColor(item);
}

void NeonColorsPanel::DeleteCurrentIndexColor() {
    if (spawnedColorItems.empty())
        return;
    // The clamp keeps the index within the items: a stale 3 with three items left becomes 2. The
    // empty list has returned already, so the upper bound is never below 0.
    const int at = std::clamp(currentSelectedColorNumber, 0, static_cast<int>(spawnedColorItems.size()) - 1);
    spawnedColorItems[at]->GetNode().Destroy();
    spawnedColorItems.erase(spawnedColorItems.begin() + at);
    // Closes the gap in the numbering: removing item 1 of three leaves 0 and 2, which become 0 and
    // 1. Otherwise, clicking the last item would select index 2, past the end, and the picker
    // would no longer change it.
    for (size_t i = 0; i < spawnedColorItems.size(); ++i)
        spawnedColorItems[i]->index = static_cast<int>(i);
    CheckIfButtonAddCanBeEnabled();
    ApplyColorsToCar();
    SelectFirst();
}

std::vector<Color> NeonColorsPanel::GetCurrentColorsList() const {
    std::vector<Color> colors;
    for (const Ref<NeonColorItemView>& item : spawnedColorItems)
        colors.push_back(item->Value());
    return colors;
}

void NeonColorsPanel::ApplyColorsToCar() {
    vehicleData->tuning->neonColors = GetCurrentColorsList();
    RefreshNeonOn(*vehicle, *vehicleData);
}

// Has to run after each change in the number of items, since it derives both buttons from that
// number.
void NeonColorsPanel::CheckIfButtonAddCanBeEnabled() {
    buttonDeleteColor->SetActive(!spawnedColorItems.empty());
    buttonAddNewColorItem->SetActive(spawnedColorItems.size() < maxColors);
}

// The set is kept in the item, so a click can hand it on without going back to the configuration.
void ColorPressetItemView::Init(std::vector<Color> set, Callback<const std::vector<Color>&> chosen) {
    colors = std::move(set);
    onChosen = std::move(chosen);
    for (const Color color : colors)
        kit::Swatch(color).AddTo(*swatches);
}

void ColorPressetItemView::OnClick() const {
    if (onChosen)
        onChosen(colors);
}

void NeonDialog::OnOpen() {
    const std::shared_ptr<VehicleData>& data = ctx->CurrentVehicleData;
    colorPickerWidget->onValueChanged.Subscribe(Bind(this, &NeonDialog::OnChangeColor));
    colorsPanel->Init(ctx->CurrentVehicle, data, colorPickerWidget);
    for (const ColorPresset& set : NeonColorsConfig::Get().presets)
        presetTemplate.Create(*presetsContent)
            .Init(set.colors.value_or(std::vector<Color>{}), Bind(this, &NeonDialog::SelectPresset));
    sliderValue->SetRangeSilently(minColorDuration, maxDuration);
    LoadNeonType(data->tuning->neon);
    // The stored colours are shown and applied for any type first; OnChangeNeonType then trims or
    // replaces them to suit the type and sets the panels.
    colorsPanel->LoadVehicleColorsList(data->tuning->neonColors);
    OnChangeNeonType(data->tuning->neon);
}

void NeonDialog::LoadNeonType(CarNeonType type) {
    neonType = type;
    noneChoice->SetOnSilently(type == CarNeonType::NONE);
    staticChoice->SetOnSilently(type == CarNeonType::STATIC);
    customChoice->SetOnSilently(type == CarNeonType::CUSTOM);
    selectedNeonTypeLabel->SetText(std::string(EnumName(type)));
}

// The three choices act on being switched on and ignore being switched off, so moving from one to
// another changes the type once.
void NeonDialog::ChooseNone(bool on) {
    if (on)
        ChangeNeonType(CarNeonType::NONE);
}

void NeonDialog::ChooseStatic(bool on) {
    if (on)
        ChangeNeonType(CarNeonType::STATIC);
}

void NeonDialog::ChooseCustom(bool on) {
    if (on)
        ChangeNeonType(CarNeonType::CUSTOM);
}

// The refresh comes last because OnChangeNeonType can rewrite the colours in the record, and for
// STATIC it does so without touching the car.
void NeonDialog::ChangeNeonType(CarNeonType type) {
    ctx->CurrentVehicleData->tuning->neon = type;
    LoadNeonType(type);
    OnChangeNeonType(type);
    RefreshNeon();
}

void NeonDialog::OnChangeNeonType(CarNeonType type) {
    colorsPanel->OnChangedNeonType(type);
    // Leans on the order of CarNeonType: a type that comes after STATIC counts as animated and
    // gets the duration slider.
    const bool animated = type > CarNeonType::STATIC;
    neonParamsPanel->SetActive(animated);
    panelPressets->SetActive(type == CarNeonType::CUSTOM);
    colorPickerPanel->SetActive(type == CarNeonType::STATIC || type == CarNeonType::CUSTOM);
    // A stored duration below the minimum is shown as the minimum, while the record keeps its
    // value until the slider moves.
    const float duration = std::max(ctx->CurrentVehicleData->tuning->neonColorDuration, minColorDuration);
    sliderValue->SetValueSilently(duration);
    sliderCurrentValue->SetText(fmt::format("{:.2f}", duration));
}

void NeonDialog::OnChangeColor(Color color) {
    colorsPanel->OnChangeColor(color);
}

void NeonDialog::SelectPresset(const std::vector<Color>& colors) {
    colorsPanel->LoadColorsList(colors);
}

void NeonDialog::OnChangeParam(float value) {
    const float duration = std::clamp(value, minColorDuration, maxDuration);
    ctx->CurrentVehicleData->tuning->neonColorDuration = duration;
    // Set silently, so that writing the clamped value back does not call this method again.
    sliderValue->SetValueSilently(duration);
    sliderCurrentValue->SetText(fmt::format("{:.2f}", duration));
    RefreshNeon();
}

void NeonDialog::RefreshNeon() const {
    RefreshNeonOn(*ctx->CurrentVehicle, *ctx->CurrentVehicleData);
}

void NeonDialog::OnDialogClose() {
    // Ends the subscription made in OnOpen and must name the same object and method, so that the
    // picker no longer calls this dialog once it is closed.
    colorPickerWidget->onValueChanged.Unsubscribe(Bind(this, &NeonDialog::OnChangeColor));
    BaseTuningDialog::OnDialogClose();
}

} // namespace game
