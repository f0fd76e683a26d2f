#pragma once

#include "game/core/records/build/car_tuning_data.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace game {

class ColorPickerWidget;
class NeonColorsPanel;

/// The neon's authored colours: the sequence that a new custom neon starts from, and the sets offered whole.
struct NeonColorsConfig {
    std::vector<Color> startingSequence;
    std::vector<ColorPresset> presets;

    void Describe(Fields& fields);
    static const NeonColorsConfig& Get();
};

/// The duration that the slider of the neon screen sets.
enum class NeonParams { NONE, INTENSITY_DURATION, COLOR_DURATION };

/// One colour of the sequence, chosen to be edited.
class NeonColorItemView final : public Component {
public:
    static void Layout(NeonColorItemView& item);

    void Init(NeonColorsPanel& owner, Color color, int itemIndex);
    void UpdateColor(Color color);
    Color Value() const;
    void Selected();
    void DeSelected();
    void OnClick();

    Ref<UiImage> imageColor;
    Ref<engine::Toggle> selector;
    int index = 0;

private:
    Ref<NeonColorsPanel> panel;
};

/// The sequence of a custom neon, at most ten colours, each edited with the screen's picker. Every change is
/// written into the build and shown on the car.
class NeonColorsPanel final : public Component {
public:
    static constexpr size_t maxColors = 10;

    static void Layout(NeonColorsPanel& panel);

    void Init(Ref<CarSettings> car, std::shared_ptr<VehicleData> data, Ref<ColorPickerWidget> picker);
    void OnChangedNeonType(CarNeonType type);
    void LoadVehicleColorsList(std::vector<Color> colors);
    /// Presets and the custom start: the build takes a copy of these.
    void LoadColorsList(const std::vector<Color>& colors);
    void LoadOneColor(Color color);
    void SelectFirst();
    void OnSelectedColor(NeonColorItemView& item);
    void OnChangeColor(Color color);
    void AddNewColorItem();
    void DeleteCurrentIndexColor();
    std::vector<Color> GetCurrentColorsList() const;
    void ApplyColorsToCar();
    void CheckIfButtonAddCanBeEnabled();
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    Ref<Node> content;
    Ref<Node> buttonDeleteColor;
    Ref<Node> buttonAddNewColorItem;
    ItemTemplate<NeonColorItemView> itemTemplate;
    int currentSelectedColorNumber = 0;

private:
    void SpawnNeonColors(const std::vector<Color>& colors);

    std::vector<Ref<NeonColorItemView>> spawnedColorItems;
    Ref<ColorPickerWidget> colorPickerWidget;
    Ref<CarSettings> vehicle;
    std::shared_ptr<VehicleData> vehicleData;
};

/// One set of colours offered whole.
class ColorPressetItemView final : public Component {
public:
    static void Layout(ColorPressetItemView& item);

    void Init(std::vector<Color> set, Callback<const std::vector<Color>&> onChosen);
    void OnClick() const;

    Ref<Node> swatches;

private:
    std::vector<Color> colors;
    Callback<const std::vector<Color>&> onChosen;
};

/// The car's neon: none, one steady colour from the picker, or a custom sequence with the time of each colour.
/// Each change is in the build and on the car at once; the shop prices them against the build on entry.
class NeonDialog final : public BaseTuningDialog {
public:
    static constexpr float minColorDuration = 0.01f;
    static constexpr float maxDuration = 15;

    void OnOpen();

    /// From the type choices
    void ChooseNone(bool on);
    void ChooseStatic(bool on);
    void ChooseCustom(bool on);
    void ChangeNeonType(CarNeonType type);
    void OnChangeNeonType(CarNeonType type);
    void OnChangeColor(Color color);
    void SelectPresset(const std::vector<Color>& colors);
    void OnChangeParam(float value);

    Ref<engine::Toggle> noneChoice, staticChoice, customChoice;
    Ref<UiText> selectedNeonTypeLabel;
    Ref<NeonColorsPanel> colorsPanel;
    Ref<Node> neonParamsPanel;
    Ref<engine::Slider> sliderValue;
    Ref<UiText> sliderCurrentValue;
    Ref<Node> panelPressets;
    Ref<Node> presetsContent;
    ItemTemplate<ColorPressetItemView> presetTemplate;
    Ref<ColorPickerWidget> colorPickerWidget;
    Ref<Node> colorPickerPanel; ///< goes with the picker, so that no empty panel stays behind

private:
    void OnDialogClose() override;
    void LoadNeonType(CarNeonType type);
    void RefreshNeon() const;

    CarNeonType neonType = CarNeonType::NONE;
};

} // namespace game
