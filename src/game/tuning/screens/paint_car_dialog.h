#pragma once

#include "game/tuning/paint/paint_tuner_controller.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"
#include "game/world/studio/screens/tuning_widgets.h"

namespace game {

class ColorPickerWidget;

/// Which colour of a slot the picker edits.
enum class ColorSlot { COLOR = 1, SPECULAR_COLOR = 2 };

/// One colour that the car already wears, to be taken for the slot being painted.
class VehicleColorPaleteWidgetItemView final : public Component {
public:
    static void Layout(VehicleColorPaleteWidgetItemView& item);

    void Init(Color color, Callback<Color> onSelected);
    void Select();

    Ref<UiImage> imageColor;

private:
    Callback<Color> onSelected;
};

/// Repaints the car slot by slot: its finish, its colours from the picker or from those it already wears, and the
/// finish's parameters. Every change is in the build and on the car at once.
class PaintCarDialog final : public BaseTuningDialog {
public:
    void OnOpen();

    void OnChangeMaterialSlot(int option);
    void OnMaterialTypeChanged(int option);
    void OnSelectedParamChanged(int option);
    void SliderOnChangeValue(float value);
    /// Keeps the parameter's pair (tiling across with tiling along) at its value, or lets the two go apart.
    void OnChangedPreserveAspect(bool isOn);
    void SelectMainColor(bool on);
    void SelectSecondColor(bool on);
    void OnColorChanged(Color color);

    Ref<engine::Dropdown> slotDropdown;
    Ref<engine::Dropdown> materialDropdown;
    Ref<engine::Dropdown> paramsDropdown;
    Ref<engine::Slider> sliderParams;
    Ref<UiText> textSliderValue;
    Ref<PanelWithCheckbox> preserveAsectPanel; ///< only for a parameter that has a pair
    Ref<engine::Toggle> mainColorRow;
    Ref<engine::Toggle> secondColorRow;
    Ref<UiImage> mainColorSwatch;
    Ref<UiImage> secondColorSwatch;
    Ref<ColorPickerWidget> colorPickerWidget;
    Ref<Node> paletteContent;
    ItemTemplate<VehicleColorPaleteWidgetItemView> colorImageTemplate;
    ColorSlot colorSlot = ColorSlot::COLOR;

    /// The slots offered, in the order of the slot chooser.
    static const std::vector<std::pair<MaterialSlot, std::string>>& Slots();

private:
    void ShowSlot();
    void ShowColors();
    void ShowParameter();
    void FillPalette();

    std::optional<PaintTunerController> controller;
    std::vector<MaterialPropEdit> params;
    int currentParam = 0;
};

} // namespace game
